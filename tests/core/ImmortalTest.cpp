// The mixer holder: "isSound" in decibels, the won screen's mute, and the next holder's activation.
#include <gtest/gtest.h>

#include "core/Immortal.h"
#include "core/SoundFixture.h"
#include "engine/AudioSource.h"
#include "scenes/ImmortalTemplate.h"

namespace {

// A kitchen with its mixer holder, one source routed through the mixer and one that is not.
void buildKitchen(eng::Scene& s) {
    s.addRoot(scenes::makeImmortalTemplate());
    eng::GameObject* kitchen = s.createRoot("Kitchen");
    // The two sources differ only in their routing, so any difference in gain between them comes
    // from the mixer. Looping and play on awake keep both sounding while the gains are read.
    for (const char* clip : {"Music/kitchen", "Music/other"}) {
        auto* source = kitchen->createChild(clip)->addComponent<eng::AudioSource>();
        source->setClip(eng::Engine::get().resources().clip(clip));
        source->setLoop(true);
        source->setPlayOnAwake(true);
        source->setOutputToMixer(std::string_view(clip) == "Music/kitchen");
    }
}

class ImmortalTest : public test::SoundFixture {
protected:
    // Clips and scenes are registered before a test loads anything, because buildKitchen looks its
    // clips up by name.
    ImmortalTest() {
        engine().resources().registerClip("Music/kitchen", 60.0f);
        engine().resources().registerClip("Music/other", 60.0f);
        addScene(3, "SceneGameplay", buildKitchen);
        addScene(2, "SceneMap", [](eng::Scene& s) { s.createRoot("Map"); });
    }
    float level() {
        // The start value 1 is one that no test expects, so a failed read cannot pass for the full
        // level of 0 dB.
        float db = 1;
        EXPECT_TRUE(engine().audio().mixer().getFloat("isSound", db));
        return db;
    }
};

TEST_F(ImmortalTest, MuteSilencesTheRoutedSourcesAndUnmuteRestoresThem) {
    loadScene(3);
    frames(1);
    ASSERT_NE(Immortal::instance.get(), nullptr);
    EXPECT_EQ(level(), 0.0f);
    EXPECT_FLOAT_EQ(speaker().gainOf("Music/kitchen"), 1.0f);

    struct Step {
        const char* operation;
        float db;
        float kitchenGain;
    };
    // The steps build on each other: the second lifts the mute set by the first. By the decibel
    // formula -80 dB would still be a factor of 0.0001, but the expected gain is exactly 0, so the
    // bottom of the range has to count as silence.
    for (Step s : {Step{"MuteSound", -80.0f, 0.0f}, Step{"UnmuteSound", 0.0f, 1.0f}}) {
        SCOPED_TRACE(s.operation);
        ASSERT_TRUE(Immortal::instance->call(s.operation));
        // The mixer value is changed by the call; the frame lets the new gain reach the speaker.
        frames(1);
        EXPECT_EQ(level(), s.db);
        EXPECT_FLOAT_EQ(speaker().gainOf("Music/kitchen"), s.kitchenGain);
        EXPECT_FLOAT_EQ(speaker().gainOf("Music/other"), 1.0f) << "a source outside the mixer group";
    }
}

TEST_F(ImmortalTest, OnlyTheNextHolderActivationLiftsTheMuteAndOneHolderIsKept) {
    loadScene(3);
    frames(1);
    Immortal* first = Immortal::instance.get();
    first->MuteSound();
    engine().scenes().load(2);
    frames(2);
    EXPECT_EQ(level(), -80.0f) << "leaving the level keeps the mute";
    EXPECT_EQ(Immortal::instance.get(), first) << "the holder survives the scene change";

    // Each round enters the level muted. The scene brings a new holder, whose activation sets the
    // mixer back to 0 dB before it gives way to the kept one. Muting again on the first holder
    // sets up the next round and shows that it still works.
    for (int played = 0; played < 3; ++played) {
        engine().scenes().load(3);
        frames(2);
        EXPECT_EQ(level(), 0.0f) << "the next level's holder restores full level";
        first->MuteSound();
        engine().scenes().load(2);
        frames(2);
    }
    EXPECT_EQ(Immortal::instance.get(), first) << "the kept holder stays";
    // The kitchen has been loaded four times by now, so without the self-removal there would be
    // more than one holder.
    EXPECT_EQ(engine().findObjectsOfType<Immortal>().size(), 1u) << "a later holder removes itself";
}

}  // namespace
