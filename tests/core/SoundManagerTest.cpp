// The sound-effect player: one kept instance, effects that cut each other off, the delayed bin effect and
// sources added at run time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SettingSoundMusic.h"
#include "core/SettingsStoreX.h"
#include "core/SoundFixture.h"
#include "core/SoundManager.h"
#include "engine/AudioSource.h"
#include "platform/SettingsStore.h"
#include "scenes/SoundManagerTemplate.h"

namespace {

using Strings = std::vector<std::string>;

// Exercises the sound-effect player through the silent backend, which tells which clips a listener
// would hear and at what gain. SoundFixture registers the template and clips, and the scenes added
// here give the player something to survive. A new player reads the volumes on its first frame, so
// tests that set a volume by hand run that frame first. The remaining tests cover the single kept
// instance, effects cutting each other off, the delayed bin effect and sources added to other
// objects.
class SoundManagerTest : public test::SoundFixture {
protected:
    SoundManagerTest() {
        addScene(3, "SceneGameplay", [](eng::Scene& s) { s.createRoot("GameController"); });
        addScene(2, "SceneMap", [](eng::Scene& s) { s.createRoot("Map"); });
    }
    // Uses the same folder constant as the fixture's clip registration, so expected paths match
    // the registered ones.
    static std::string path(const char* clipField) { return std::string(scenes::kSoundClipFolder) + clipField; }
};

TEST_F(SoundManagerTest, MadeFromItsTemplateOnceAndKeptAcrossSceneLoads) {
    loadScene(3);
    SoundManager* first = SoundManager::instance();
    ASSERT_NE(first, nullptr);
    // The suffix marks an object made from the template; the next test relies on its absence to
    // recognise the scene's own player.
    EXPECT_EQ(first->gameObject()->name(), "SoundManager(Clone)");
    EXPECT_EQ(SoundManager::instance(), first);

    engine().scenes().load(2);
    frames(2);
    EXPECT_EQ(SoundManager::instance(), first) << "the player survives the scene change";
    // The pointer check alone would miss a second player living beside the first, so they are
    // counted as well.
    EXPECT_EQ(engine().findObjectsOfType<SoundManager>().size(), 1u);
}

TEST_F(SoundManagerTest, APlayerInALoadedSceneIsTakenAndALaterDuplicateRemovesItself) {
    addScene(1, "MainMenu", [](eng::Scene& s) { s.addRoot(scenes::makeSoundManagerTemplate()); });
    loadScene(1);
    SoundManager* kept = SoundManager::instance();
    EXPECT_EQ(kept->gameObject()->name(), "SoundManager") << "the scene's own player, not a new one";

    // Loading the scene again brings a second player, which removes itself.
    engine().scenes().load(1);
    frames(2);
    EXPECT_EQ(SoundManager::instance(), kept);
    EXPECT_EQ(engine().findObjectsOfType<SoundManager>().size(), 1u);
}

TEST_F(SoundManagerTest, WithoutItsTemplateTheCallerStillGetsASilentPlayer) {
    // A null template stands for a resource that cannot be loaded.
    engine().resources().registerTemplate("Prefab/SoundManager", nullptr);
    SoundManager* player = SoundManager::instance();
    ASSERT_NE(player, nullptr);
    // The effect must get through without the sources the template would have brought.
    player->SoundButtonClick();
    EXPECT_TRUE(heardAfterFrame().empty());
}

TEST_F(SoundManagerTest, FirstRunReadsBothVolumesWithDefaultOne) {
    struct Case {
        bool stored;
        float value;
    };
    // The row without stored values has to come first, because the second row writes to the store
    // and nothing clears it in between.
    for (Case c : {Case{false, 1.0f}, Case{true, 0.25f}}) {
        SCOPED_TRACE(c.stored);
        if (c.stored) {
            plat::SettingsStore::current().setFloat("volumSound", c.value);
            // Half the effect volume, so 0.125 against 0.25: reading the wrong key for either
            // would show.
            plat::SettingsStore::current().setFloat("volumMusic", c.value / 2);
        }
        // The volumes are static and would still hold the last pass's values, so they are zeroed
        // to show what this player reads.
        SettingSoundMusic::volumSound = SettingSoundMusic::volumMusic = 0;
        SoundManager::instance();
        EXPECT_EQ(SettingSoundMusic::volumSound, 0.0f) << "nothing before the first run";
        frames(1);
        EXPECT_FLOAT_EQ(SettingSoundMusic::volumSound, c.value);
        EXPECT_FLOAT_EQ(SettingSoundMusic::volumMusic, c.stored ? c.value / 2 : 1.0f);
        // Removed at once, so the next call to instance() makes a fresh player that has its first
        // run again.
        engine().destroyImmediate(SoundManager::instance()->gameObject());
    }
}

TEST_F(SoundManagerTest, EveryNamedEffectPlaysItsOwnClipOnceAtTheEffectVolume) {
    struct Case {
        const char* operation;
        const char* clip;
    };
    const Case cases[] = {
        {"SoundButtonClick", "sound_button_click"}, {"SoundButtonClosed", "sound_button_closed"},
        {"SoundFoodClick", "sound_tap_food"},       {"Sound_cash", "sound_cash"},
        {"Sound_dinkDone", "sound_doneDrink"},      {"Sound_Cheese", "sound_cheese"},
        {"Sound_Meat", "sound_meat"},               {"Sound_Salad", "sound_salad"},
        {"Sound_Tomato", "sound_tomato"},           {"Sound_TapFood", "sound_materialOther"},
        {"Sound_BuyIAP", "sound_iap"},              {"Sound_BuyTime", "sound_buyTime"},
        {"Sound_ClickCoin", "sound_clickCoin"},     {"Sound_Dish", "sound_dish"},
        {"Sound_CircleTutorial", "sound_circleTutorial"}, {"Sound_ButtonPlay", "sound_button_play"},
        {"Sound_CollectGem", "soundCollectGem"},
    };
    SoundManager* player = SoundManager::instance();
    frames(1);
    // Set after the first frame, because the player's first run would replace it with the stored
    // volume or the default of 1.
    SettingSoundMusic::volumSound = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // The effects are divided between these two sources. Stopping both clears the clip of the
        // row before, which lasts 2 s and could otherwise still be heard.
        for (auto* source : {player->audio.get(), player->kitchen.get()}) {
            source->stop();
            source->setLoop(true);  // a looping source must not keep looping the effect
        }
        ASSERT_TRUE(player->call(c.operation));
        EXPECT_EQ(heardAfterFrame(), Strings{path(c.clip)});
        EXPECT_FLOAT_EQ(speaker().gainOf(path(c.clip)), 0.5f);
        // The table does not say which source plays an effect, so it is enough that at least one
        // of the two has stopped looping.
        EXPECT_FALSE(player->audio->loop() && player->kitchen->loop());
    }
}

TEST_F(SoundManagerTest, ANewEffectCutsOffThePreviousOne) {
    SoundManager* player = SoundManager::instance();
    frames(1);
    player->Sound_Salad();
    player->Sound_Tomato();
    EXPECT_EQ(heardAfterFrame(), Strings{path("sound_tomato")}) << "two effects in one frame: only the later";
    // The tomato clip lasts 2 s and is still playing after half a second, so hearing the cash
    // effect alone means it was cut off.
    step(0.5);
    player->Sound_cash();
    EXPECT_EQ(heardAfterFrame(), Strings{path("sound_cash")}) << "an effect still playing is cut off";
}

TEST_F(SoundManagerTest, TheKitchensEffectsGoThroughTheMutedGroupAndTheButtonsDoNot) {
    SoundManager* player = SoundManager::instance();
    frames(1);
    SettingSoundMusic::volumSound = 1.0f;
    eng::AudioMixer& mixer = engine().audio().mixer();
    // The parameter may already be exposed, so it is only added when missing.
    if (!mixer.isExposed("isSound")) mixer.expose("isSound");
    mixer.setFloat("isSound", eng::AudioMixer::kSilentDb);
    player->Sound_Meat();
    player->SoundButtonClick();
    frames(1);
    EXPECT_EQ(speaker().audible(), Strings{path("sound_button_click")});
    // The level is in decibels, so 0 means unchanged loudness and not silence; this lifts the mute
    // again.
    mixer.setFloat("isSound", 0);
}

TEST_F(SoundManagerTest, EffectVolumeIsTakenWhenTheEffectPlays) {
    SoundManager* player = SoundManager::instance();
    frames(1);
    SettingSoundMusic::volumSound = 0.0f;
    player->Sound_Meat();
    frames(1);
    EXPECT_TRUE(speaker().audible().empty()) << "at volume 0 effects play silently";
    SettingSoundMusic::volumSound = 0.8f;
    // The effect is started anew, as the new volume is only expected of effects that begin after
    // the change.
    player->Sound_Meat();
    frames(1);
    EXPECT_FLOAT_EQ(speaker().gainOf(path("sound_meat")), 0.8f);
}

TEST_F(SoundManagerTest, BinEffectComesAfterPointEightSecondsOfGameTimeEvenAfterTheSceneIsLeft) {
    loadScene(3);
    SoundManager* player = SoundManager::instance();
    frames(1);
    player->SoundRecycleBin();
    EXPECT_TRUE(heardAfterFrame().empty()) << "the call returns at once";

    // The game is paused: the wait does not run.
    time().timeScale = 0;
    // More than twice the 0.8 s wait, so a wait that ran on real time would have ended here.
    step(2.0);
    EXPECT_TRUE(speaker().audible().empty());
    time().timeScale = 1;

    // The level scene is left meanwhile; the wait belongs to the kept player.
    engine().scenes().load(2);
    // The frame before the pause and these 0.7 s together stay just short of 0.8 s; the next 0.1 s
    // completes the wait. Time spent paused must not count.
    step(0.7);
    EXPECT_TRUE(speaker().audible().empty());
    step(0.1);
    EXPECT_EQ(heardAfterFrame(), Strings{path("sound_RecycleBin")});
}

TEST_F(SoundManagerTest, SourcesAddedAtRunTimeStayOnTheirObjectAndEndWithIt) {
    struct Case {
        const char* name;
        // Both operations are static with the same signature, so one loop can run the same checks
        // on each.
        void (*play)(eng::GameObject*, std::string_view);
        bool loop;
    };
    for (Case c : {Case{"PlaySound", &SoundManager::PlaySound, false},
                   Case{"PlayLoopSound", &SoundManager::PlayLoopSound, true}}) {
        SCOPED_TRACE(c.name);
        SettingSoundMusic::volumSound = 0.4f;
        eng::GameObject* clock = make("Clock");
        c.play(clock, "Music/meat_burn");
        // A second call on the same object shows that sources pile up and are not reused.
        c.play(clock, "Music/meat_burn");
        auto sources = clock->getComponentsInChildren<eng::AudioSource>();
        ASSERT_EQ(sources.size(), 2u) << "every call adds one more source";
        EXPECT_EQ(sources[0]->clip()->path, "Music/meat_burn");
        EXPECT_EQ(sources[0]->loop(), c.loop);
        EXPECT_FLOAT_EQ(sources[0]->volume(), 0.4f);

        step(1.5);  // the clip is 1 s long
        // After 1.5 s the 1 s clips have ended, while the looping ones have started over. Both
        // looping sources are heard, so the path is listed twice.
        EXPECT_EQ(speaker().audible(), c.loop ? Strings(2, "Music/meat_burn") : Strings{});
        engine().destroy(clock);
        // The object is only marked by destroy, unlike destroyImmediate, and the frame run here
        // lets the removal take effect.
        EXPECT_TRUE(heardAfterFrame().empty()) << "the sources end with their object";
    }
}

TEST_F(SoundManagerTest, AdHocPlayersIgnoreAMissingObject) {
    // With no object to hold a source, both calls must return without adding one anywhere.
    SoundManager::PlaySound(nullptr, "Music/meat_burn");
    SoundManager::PlayLoopSound(nullptr, "Music/meat_burn");
    EXPECT_TRUE(heardAfterFrame().empty());
}

}  // namespace
