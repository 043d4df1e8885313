// Scene music: the track by scene name, the saved music switch, pause and resume.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BackgroudMusic.h"
#include "core/SettingSoundMusic.h"
#include "core/SettingsStoreX.h"
#include "core/SoundFixture.h"
#include "engine/AudioSource.h"
#include "platform/SettingsStore.h"

namespace {

using Strings = std::vector<std::string>;

// A scene whose music object gives its source a clip of its own, as the scene data would.
void buildMusicScene(eng::Scene& s) {
    eng::GameObject* music = s.createRoot("BackgroudMusic");
    auto* source = music->addComponent<eng::AudioSource>();
    // This clip is what should be heard where the scene's name has no track of its own, as with
    // "MainMenu".
    source->setClip(eng::Engine::get().resources().clip("Music/sceneOwn"));
    source->setLoop(true);
    music->addComponent<BackgroudMusic>()->audioSouce = source;
}

// Registers the scene's own clip and sets a music volume below full, so a gain of 0.6 shows that
// the setting was applied.
class BackgroudMusicTest : public test::SoundFixture {
protected:
    BackgroudMusicTest() {
        engine().resources().registerClip("Music/sceneOwn", 60.0f);
        SettingSoundMusic::volumMusic = 0.6f;
    }
    // Intance() is null until the component has run once, so call this only after a frame of the
    // scene has passed.
    eng::AudioSource* music() { return BackgroudMusic::Intance()->audioSouce.get(); }
};

TEST_F(BackgroudMusicTest, EachSceneStartsItsOwnTrackAtTheMusicVolume) {
    struct Case {
        const char* scene;
        const char* track;
    };
    const Case cases[] = {
        {"SceneGameplay", "Music/myMusic/R1_music_FriedChicken"},
        {"Restaurant2", "Music/myMusic/R2_music_pizza"},
        {"Restaurant3", "Music/myMusic/R3_music_FastFood"},
        {"Restaurant4", "Music/myMusic/R4_music_Grill"},
        {"Restaurant5", "Music/myMusic/R5_music_mexican"},
        {"Restaurant6", "Music/myMusic/R6_music_japanese"},
        {"Restaurant7", "Music/myMusic/R7_music_chinese"},
        {"MainMenu", "Music/sceneOwn"},
        {"SceneGameplay2", "Music/sceneOwn"},  // names match whole, not by prefix
    };
    int index = 0;
    for (const Case& c : cases) addScene(index++, c.scene, buildMusicScene);
    for (index = 0; index < static_cast<int>(std::size(cases)); ++index) {
        SCOPED_TRACE(cases[index].scene);
        engine().scenes().load(index);
        // This frame brings the new scene in, but its music component has not run yet. The frame
        // inside heardAfterFrame() is the one that publishes the instance and starts the track.
        frames(1);
        EXPECT_EQ(BackgroudMusic::Intance(), nullptr) << "published on its first run, not at load";
        EXPECT_EQ(heardAfterFrame(), Strings{cases[index].track});
        ASSERT_NE(BackgroudMusic::Intance(), nullptr);
        EXPECT_FLOAT_EQ(speaker().gainOf(cases[index].track), 0.6f);
    }
}

TEST_F(BackgroudMusicTest, SwitchOffStartsPausedAndResumeStillPlays) {
    // Saved before the scene loads, because the component takes the switch over when it starts.
    SettingsStoreX::SetBool("enableSound", false);
    addScene(3, "SceneGameplay", buildMusicScene);
    loadScene(3);
    EXPECT_TRUE(heardAfterFrame().empty());
    EXPECT_FALSE(BackgroudMusic::isEnableSound);

    BackgroudMusic::Intance()->PlayMusic();
    EXPECT_EQ(heardAfterFrame(), Strings{"Music/myMusic/R1_music_FriedChicken"}) << "resume ignores the switch";
}

TEST_F(BackgroudMusicTest, PauseThenPlayGoesOnWhereTheMusicStopped) {
    addScene(3, "SceneGameplay", buildMusicScene);
    loadScene(3);
    step(2.0);
    BackgroudMusic::Intance()->PauseMusic();
    // A second passes while paused. The position read next must not have moved on with it.
    step(1.0);
    EXPECT_TRUE(speaker().audible().empty());
    const double at = music()->time();
    BackgroudMusic::Intance()->PlayMusic();
    BackgroudMusic::Intance()->PlayMusic();  // a second call while playing does not start again
    frames(2);
    // Two frames have run since the position was read, and three frames at 60 per second, 0.05 s,
    // are allowed.
    EXPECT_NEAR(music()->time(), at, 3.0 / 60.0);
    // Guards against a pause that rewinds: the comparison above would also hold if both positions
    // were near zero.
    EXPECT_GT(music()->time(), 1.5);
}

TEST_F(BackgroudMusicTest, MusicButtonFlipsAndSavesTheSwitch) {
    addScene(3, "SceneGameplay", buildMusicScene);
    loadScene(3);
    frames(1);
    struct Step {
        bool on;
        int stored;
        bool audible;
    };
    // The music starts switched on, so the first press turns it off, and each further press flips
    // it again.
    for (Step s : {Step{false, 0, false}, Step{true, 1, true}, Step{false, 0, false}}) {
        SCOPED_TRACE(s.on);
        ASSERT_TRUE(BackgroudMusic::Intance()->call("ClickSound"));
        EXPECT_EQ(BackgroudMusic::isEnableSound, s.on);
        // The default of -1 tells a key that was never written from a saved 0.
        EXPECT_EQ(plat::SettingsStore::current().getInt("enableSound", -1), s.stored);
        EXPECT_EQ(heardAfterFrame().empty(), !s.audible);
    }
}

TEST_F(BackgroudMusicTest, TheMusicOfALeftSceneReadsAsAbsent) {
    addScene(3, "SceneGameplay", buildMusicScene);
    // This scene has no music object, so nothing replaces the instance. It must read as null once
    // its own object is gone with the old scene.
    addScene(4, "SceneUpgrade", [](eng::Scene& s) { s.createRoot("Canvas"); });
    loadScene(3);
    frames(1);
    ASSERT_NE(BackgroudMusic::Intance(), nullptr);
    engine().scenes().load(4);
    frames(1);
    EXPECT_EQ(BackgroudMusic::Intance(), nullptr);
    EXPECT_TRUE(speaker().audible().empty());
}

}  // namespace
