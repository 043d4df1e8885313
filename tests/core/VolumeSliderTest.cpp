// The volume sliders of the settings popup: what the fill shows, which volume moves, which sources follow.
#include <gtest/gtest.h>

#include "core/BackgroudMusic.h"
#include "core/SettingSoundMusic.h"
#include "core/SoundFixture.h"
#include "core/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "map/MapController.h"
#include "platform/SettingsStore.h"
#include "scenes/SettingsPopupTemplate.h"

namespace {

// Builds a small map and a small kitchen, each with the settings popup, and moves the popup's
// sliders to see which volumes and sources follow. Looping speakers with long clips keep sounding
// through a test, so the silent backend can report their gain after a change. The map's speakers
// hang on its controller and the kitchen's on its music object, the places where the sliders are
// expected to find them.
eng::AudioSource* speakerOn(eng::GameObject* parent, const char* name, const char* clip) {
    auto* s = parent->createChild(name)->addComponent<eng::AudioSource>();
    s->setClip(eng::Engine::get().resources().clip(clip));
    s->setLoop(true);
    s->setPlayOnAwake(true);
    return s;
}

// A canvas with the settings popup, as the menus and maps hold it.
eng::GameObject* addPopup(eng::Scene& s) {
    eng::GameObject* canvas = s.createRoot("Canvas");
    canvas->addComponent<eng::Canvas>();
    return canvas->addChild(scenes::makeSettingsPopupTemplate());
}

// A world map: its controller with the map music and the ambience, and the popup.
void buildMap(eng::Scene& s) {
    eng::GameObject* map = s.createRoot("MapController");
    auto* controller = map->addComponent<MapController>();
    // The controller's two sources are the ones the music slider has to reach while this scene is
    // loaded.
    controller->audioMap = speakerOn(map, "audioMap", "Music/myMusic/R0_music_Menus");
    controller->audioWave = speakerOn(map, "audioWave", "Music/wave");
    addPopup(s);
}

// A kitchen: its music with one kitchen effect source, and the popup.
void buildKitchen(eng::Scene& s) {
    eng::GameObject* musicObject = s.createRoot("BackgroudMusic");
    auto* music = musicObject->addComponent<BackgroudMusic>();
    // No clip is set here: the track the tests later hear from the kitchen is chosen by
    // BackgroudMusic itself.
    music->audioSouce = musicObject->addComponent<eng::AudioSource>();
    // Sources in this list count as effects, so they follow the effect slider and not the music
    // slider.
    music->audios.push_back(speakerOn(musicObject, "Kitchen", "Music/kitchen"));
    addPopup(s);
}

// Adds the map as scene 2 and the kitchen as scene 3 to the sound harness, with shortcuts that
// reach a slider or its fill by the name of its holder.
class VolumeSliderTest : public test::SoundFixture {
protected:
    VolumeSliderTest() {
        // The base fixture does not register these two clips, and speakerOn looks them up while a
        // scene is being built, so they must be known before any load.
        engine().resources().registerClip("Music/wave", 60.0f);
        engine().resources().registerClip("Music/kitchen", 60.0f);
        addScene(2, "SceneMap", buildMap);
        addScene(3, "SceneGameplay", buildKitchen);
    }
    eng::Slider* slider(const char* holder) {
        return findAny(std::string("Canvas/SettingsPopup/") + holder + "/Slider")->getComponent<eng::Slider>();
    }
    float fill(const char* holder) {
        return findAny(std::string("Canvas/SettingsPopup/") + holder + "/Slider/Fill")
            ->getComponent<eng::Image>()
            ->fillAmount();
    }
    void openPopup() {
        // The popup is reached through its canvas, and the frame afterwards lets its sliders run
        // for the first time and set their fills.
        find("Canvas")->find("SettingsPopup")->setActive(true);
        frames(1);
    }
};

TEST_F(VolumeSliderTest, EachFillShowsItsVolumeByTheNameOfItsParent) {
    loadScene(3);
    SoundManager::instance();
    // The player's first run overwrites both volumes, so it has to be over before the values below
    // are set.
    frames(1);
    SettingSoundMusic::volumSound = 0.3f;
    SettingSoundMusic::volumMusic = 0.7f;
    openPopup();
    EXPECT_FLOAT_EQ(fill("SliderSound"), 0.3f);
    EXPECT_FLOAT_EQ(fill("SliderMusic"), 0.7f);
    EXPECT_FLOAT_EQ(slider("SliderSound")->value(), 1.0f) << "the slider keeps the value the scene gave it";
}

TEST_F(VolumeSliderTest, EffectSliderSetsTheEffectVolumeAndTheSceneEffectSources) {
    // Both volumes start at 0 in the fixture, so they are raised first; otherwise the music's
    // unchanged gain of 1 could not be told from silence.
    SettingSoundMusic::volumSound = SettingSoundMusic::volumMusic = 1.0f;
    loadScene(3);
    openPopup();
    slider("SliderSound")->setValue(0.25f);
    EXPECT_FLOAT_EQ(SettingSoundMusic::volumSound, 0.25f);
    EXPECT_FLOAT_EQ(fill("SliderSound"), 0.25f);
    // The volume and the fill change within setValue and are checked at once; the gain is what the
    // speaker reports after a frame.
    frames(1);
    EXPECT_FLOAT_EQ(speaker().gainOf("Music/kitchen"), 0.25f);
    EXPECT_FLOAT_EQ(speaker().gainOf("Music/myMusic/R1_music_FriedChicken"), 1.0f) << "music keeps its volume";

    // At 0 effects still play, silently, and sources made later start at 0.
    slider("SliderSound")->setValue(0.0f);
    SoundManager::instance()->SoundButtonClick();
    // Unlike the click, this adds a source at run time, which must take the 0 on creation.
    SoundManager::PlaySound(find("BackgroudMusic"), "Music/loading_screen");
    frames(1);
    EXPECT_EQ(speaker().gainOf("Music/sound_button_click"), 0.0f);
    EXPECT_EQ(speaker().gainOf("Music/loading_screen"), 0.0f);
    EXPECT_FALSE(plat::SettingsStore::current().hasKey("volumSound")) << "the volumes are never saved";
}

TEST_F(VolumeSliderTest, MusicSliderSetsTheMapMusicAndAmbienceWhileTheMapIsLoaded) {
    SettingSoundMusic::volumMusic = 1.0f;
    loadScene(2);
    openPopup();
    slider("SliderMusic")->setValue(0.4f);
    frames(1);
    EXPECT_FLOAT_EQ(SettingSoundMusic::volumMusic, 0.4f);
    EXPECT_FLOAT_EQ(fill("SliderMusic"), 0.4f);
    EXPECT_FLOAT_EQ(speaker().gainOf("Music/myMusic/R0_music_Menus"), 0.4f);
    // The ambience follows the music slider together with the map's track, not the effect slider.
    EXPECT_FLOAT_EQ(speaker().gainOf("Music/wave"), 0.4f);
}

TEST_F(VolumeSliderTest, MusicSliderWithoutAMapTouchesOnlyTheSceneMusic) {
    SettingSoundMusic::volumSound = SettingSoundMusic::volumMusic = 1.0f;
    loadScene(2);
    // Gives the map's controller a frame to run before its scene is left, so that the kitchen
    // really meets a leftover controller.
    frames(1);
    engine().scenes().load(3);  // the map's controller stays published, but its scene is gone
    frames(2);
    openPopup();
    // The controller's sources went with the map, so the slider must leave them alone and move
    // only the kitchen's music.
    slider("SliderMusic")->setValue(0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(speaker().gainOf("Music/myMusic/R1_music_FriedChicken"), 0.5f);
    EXPECT_FLOAT_EQ(speaker().gainOf("Music/kitchen"), 1.0f) << "the effect sources keep theirs";
}

}  // namespace
