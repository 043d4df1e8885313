// Audio sources against the silent player: resume rules, hidden objects, shared effect sources, loops, mixer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/SilentAudioBackend.h"
#include "support/Harness.h"

namespace {

using eng::AudioSource;
using Strings = std::vector<std::string>;

// Plays its object's source from the start on every activation, as the cook clocks do.
class PlayOnEnable : public eng::Behaviour<PlayOnEnable> {
public:
    eng::Ref<AudioSource> source;

protected:
    // Runs once as soon as the component is added to a shown object, before a test can fill the
    // handle, so an empty handle has to be passed over.
    void onEnable() override {
        if (AudioSource* s = source.get()) {
            // Sets the clip it already has, so that a replay makes the same setClip and play pair
            // as a change of effect on a shared source.
            s->setClip(s->clip());
            s->play();
        }
    }
};

class Audio : public test::Harness {
protected:
    // Three frames of 1/60 s make 0.05 s, so an expected time of 0.75 passes from 0.70 to 0.80.
    static constexpr double kSlack = 3.0 / 60.0;  // the player hears changes at the end of a frame

    // Lengths are in seconds and the tests lean on them: the short clip ends within a step of 1.0,
    // the long one outlasts each test. A path not registered here gives a null clip.
    Audio() {
        engine().resources().registerClip("Music/long", 10.0f);
        engine().resources().registerClip("Music/short", 0.5f);
        engine().resources().registerClip("Music/sound_tap_food", 0.3f);
        engine().resources().registerClip("Music/sound_cash", 0.3f);
    }

    eng::AudioClipPtr clip(const char* path) { return engine().resources().clip(path); }
    // The cast is to a reference, so a different backend throws std::bad_cast here instead of
    // giving a null to follow.
    eng::SilentAudioBackend& player() { return dynamic_cast<eng::SilentAudioBackend&>(engine().audio().backend()); }
    // Clip names of what can be heard now, one entry per sound. A muted source is absent from it,
    // which voiceCount alone would not tell.
    Strings heard() { return player().audible(); }

    // Makes a new "Speaker" object unless one is passed in. The source comes back set up but not
    // started; the caller plays it.
    AudioSource* source(const char* clipPath, bool loop = false, eng::GameObject* on = nullptr) {
        AudioSource* s = (on ? on : make("Speaker"))->addComponent<AudioSource>();
        s->setClip(clip(clipPath));
        s->setLoop(loop);
        return s;
    }
};

TEST_F(Audio, ResumeContinuesOnlyAPausedSourceAndPlayStartsAgain) {
    struct Case {
        const char* name;
        std::function<void(AudioSource&)> before;  // what happened to the source before unPause
        bool playing;                                     // after unPause and 0.25 s more
        double time;
    };
    // The second spent paused adds nothing: 0.5 + 0.25 = 0.75. For a source that was not paused,
    // unPause changes nothing, so the stopped, finished and unstarted ones stay at 0 and the
    // playing ones just run on.
    const Case cases[] = {
        {"paused source continues", [this](AudioSource& s) { s.play(); step(0.5); s.pause(); step(1.0); },
         true, 0.75},
        {"never started", [this](AudioSource&) { step(0.5); }, false, 0.0},
        {"stopped", [this](AudioSource& s) { s.play(); step(0.5); s.stop(); step(0.5); }, false, 0.0},
        {"paused, then stopped", [this](AudioSource& s) { s.play(); step(0.5); s.pause(); s.stop(); },
         false, 0.0},
        {"finished", [this](AudioSource& s) { s.setClip(clip("Music/short")); s.play(); step(1.0); },
         false, 0.0},
        {"called on a playing source every frame",
         [this](AudioSource& s) {
             s.play();
             // 30 frames are 0.5 s, and the shared 0.25 s makes 0.75. If unPause restarted a
             // playing source, the time would end near 0.25 instead.
             for (int i = 0; i < 30; ++i) {
                 s.unPause();
                 frames(1);
             }
         },
         true, 0.75},
        {"play after pause starts again", [this](AudioSource& s) { s.play(); step(1.0); s.pause(); s.play(); },
         true, 0.25},
        {"play while playing starts again", [this](AudioSource& s) { s.play(); step(1.0); s.play(); }, true,
         0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* s = source("Music/long");
        c.before(*s);
        s->unPause();
        step(0.25);
        EXPECT_EQ(s->isPlaying(), c.playing);
        EXPECT_NEAR(s->time(), c.time, kSlack);
        EXPECT_EQ(heard().size(), c.playing ? 1u : 0u);
        engine().destroy(s->gameObject());
        // Destruction waits for the end of the frame, so the voice count is read after it. A
        // source left alive would also be heard in the next case.
        frames(1);
        EXPECT_EQ(player().voiceCount(), 0u) << "a destroyed source frees its voice";
    }
}

TEST_F(Audio, AHiddenObjectsSourcesAreSilentAndGoOnWhenShown) {
    eng::GameObject* parent = make("Clock");
    // The source sits on a child while only the parent is switched, so the hiding has to reach it
    // through the hierarchy.
    AudioSource* s = source("Music/long", true, parent->createChild("Sound"));
    s->play();
    step(1.0);
    parent->setActive(false);
    step(1.0);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(heard().empty());
    EXPECT_NEAR(s->time(), 1.0, kSlack) << "a hidden source holds its place";

    parent->setActive(true);
    step(0.5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(heard(), Strings{"Music/long"});
    // 1.0 s before hiding plus 0.5 s after showing; the hidden second is not counted.
    EXPECT_NEAR(s->time(), 1.5, kSlack);
}

// What counts is when the call is made: a play made while shown is kept through hiding and heard
// later, a play made while hidden is dropped. A pause is accepted in both states.
TEST_F(Audio, HiddenSourcesHearNothingNewAndKeepAPause) {
    eng::GameObject* o = make("Clock");
    AudioSource* s = source("Music/short", false, o);

    // Started and hidden in the same frame: never reaches the player while hidden.
    s->play();
    o->setActive(false);
    frames(2);
    EXPECT_EQ(player().voiceCount(), 0u);
    o->setActive(true);
    frames(1);
    EXPECT_EQ(heard(), Strings{"Music/short"});
    EXPECT_NEAR(s->time(), 0.0, kSlack) << "it starts from the beginning once shown";

    // Paused while hidden: stays paused when shown.
    o->setActive(false);
    s->pause();
    o->setActive(true);
    frames(1);
    EXPECT_TRUE(s->isPaused());
    EXPECT_TRUE(heard().empty());

    // Played while hidden: ignored.
    s->stop();
    // The stop just above clears the pause of the previous part, so a sound after showing could
    // only come from the play made while hidden.
    o->setActive(false);
    s->play();
    o->setActive(true);
    frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(heard().empty());
}

TEST_F(Audio, AReplayOnActivationWinsOverGoingOnWhenShown) {
    // A clock's activation plays its cooking loop anew; the component that does it may be told before the
    // source itself is.
    for (bool playOnAwake : {true, false}) {
        SCOPED_TRACE(playOnAwake ? "play on awake" : "played by an earlier component on activation");
        eng::GameObject* o = make("Clock");
        // Added before the source on purpose: its onEnable then runs ahead of the source's own
        // activation, which must not put the old position back over the new start.
        auto* starter = o->addComponent<PlayOnEnable>();
        AudioSource* s = source("Music/long", true, o);
        s->setPlayOnAwake(playOnAwake);
        // In the play-on-awake pass the handle stays empty, so the starter does nothing and the
        // source restarts by itself.
        if (!playOnAwake) starter->source = s;
        s->play();
        step(1.0);
        o->setActive(false);
        // Hidden and shown with no frame between, after 1.0 s of play. Going on would read about
        // 1.0, a replay reads about 0, far enough apart for kSlack.
        o->setActive(true);
        frames(1);
        EXPECT_NEAR(s->time(), 0.0, kSlack);
        EXPECT_EQ(heard(), Strings{"Music/long"});
        engine().destroyImmediate(o);
        // Lets the player drop the voice before the next pass listens again.
        frames(1);
    }
}

TEST_F(Audio, ANewEffectOnASharedSourceCutsThePreviousOne) {
    AudioSource* effects = source("Music/sound_tap_food");
    effects->play();
    // 0.05 s into a clip of 0.3 s, so the first effect is still sounding when it is replaced.
    frames(3);
    effects->setClip(clip("Music/sound_cash"));
    effects->play();
    frames(1);
    EXPECT_EQ(heard(), Strings{"Music/sound_cash"});
    // One voice, not two: the replaced effect is cut, not left to ring out beside the new one.
    EXPECT_EQ(player().voiceCount(), 1u);

    // Two effects in one frame: only the later one ever reaches the player.
    effects->setClip(clip("Music/sound_tap_food"));
    effects->play();
    effects->setClip(clip("Music/sound_cash"));
    effects->play();
    frames(1);
    EXPECT_EQ(heard(), Strings{"Music/sound_cash"});
    EXPECT_EQ(player().voiceCount(), 1u);
}

TEST_F(Audio, ALoopingSourceKeepsPlayingAndAOneShotEnds) {
    AudioSource* loop = source("Music/short", true);
    AudioSource* once = source("Music/short", false);
    loop->play();
    once->play();
    step(0.4);
    EXPECT_TRUE(once->isPlaying());
    // 2.0 s in all, four lengths of the 0.5 s clip. The loop's time has wrapped and stays below
    // 0.5, while the one-shot stopped after the first length.
    step(1.6);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_LT(loop->time(), 0.5);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->state(), AudioSource::State::Stopped);
    // Both sources use the same clip, so a one-shot still sounding would show up as a second
    // entry.
    EXPECT_EQ(heard(), Strings{"Music/short"});
    EXPECT_EQ(player().voiceCount(), 1u) << "the finished voice is freed";
}

TEST_F(Audio, ASourceAddedAtRunTimePlaysAndDiesWithItsObject) {
    eng::GameObject* burger = make("Meat");
    frames(1);
    AudioSource* s = burger->addComponent<AudioSource>();
    s->setClip(clip("Music/long"));
    s->setLoop(true);
    s->setVolume(0.4f);
    s->play();
    frames(1);
    // The gain is looked up by clip name, so only one source should be playing this clip when it
    // is read.
    EXPECT_FLOAT_EQ(player().gainOf("Music/long"), 0.4f);

    // A live copy keeps the settings but not the playing sound.
    eng::GameObject* copy = engine().instantiate(*burger);
    AudioSource* copied = copy->getComponent<AudioSource>();
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_TRUE(copied->loop());
    // Destroying the silent copy must leave the original's voice alone, though both share a clip.
    engine().destroy(copy);
    frames(1);
    EXPECT_TRUE(s->isPlaying());

    engine().destroy(burger);
    frames(1);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(player().voiceCount(), 0u);
}

TEST_F(Audio, AMissingClipIsSilent) {
    AudioSource* s = source("Music/not_there");
    // The path was not registered, so the source holds a null clip; play and unPause must then do
    // nothing and take no voice.
    EXPECT_EQ(s->clip(), nullptr);
    s->play();
    s->unPause();
    frames(2);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(player().voiceCount(), 0u);
}

// Gain is the source's volume times 10^(dB/20). With volume 0.5, -6.0206 dB halves it to 0.25 and
// -20 dB leaves a tenth, 0.05. At -80 dB the formula gives 0.00005, which the tolerance of 1e-4
// accepts as 0.
TEST_F(Audio, TheMixerParameterSetsTheLevelOfRoutedSourcesInDecibels) {
    eng::AudioMixer& mixer = engine().audio().mixer();
    // A parameter has to be exposed before it can be set or read; the unexposed "volume" at the
    // end is refused.
    mixer.expose("isSound", 0);
    AudioSource* routed = source("Music/long", true);
    routed->setOutputToMixer(true);
    routed->setVolume(0.5f);
    AudioSource* jingle = source("Music/short", true);
    routed->play();
    jingle->play();

    struct Case {
        float db;
        float gain;
    };
    for (Case c : {Case{0, 0.5f}, Case{-6.0206f, 0.25f}, Case{-20, 0.05f}, Case{-80, 0}, Case{-200, 0}}) {
        SCOPED_TRACE(c.db);
        EXPECT_TRUE(mixer.setFloat("isSound", c.db));
        frames(1);
        // Starts at a value no case uses, so a getFloat that wrote nothing would fail the
        // comparison.
        float db = 1;
        EXPECT_TRUE(mixer.getFloat("isSound", db));
        EXPECT_EQ(db, c.db);
        EXPECT_NEAR(player().gainOf("Music/long"), c.gain, 1e-4);
        EXPECT_TRUE(routed->isPlaying()) << "a silenced group still plays";
        EXPECT_FLOAT_EQ(player().gainOf("Music/short"), 1.0f) << "sources outside the group are not touched";
    }
    // Back to full level first, so that the silence that follows comes from the mute and not from
    // the mixer.
    mixer.setFloat("isSound", 0);
    routed->setMute(true);
    frames(1);
    EXPECT_EQ(heard(), Strings{"Music/short"});

    // A refused read must leave the caller's variable as it was.
    float untouched = 7;
    EXPECT_FALSE(mixer.setFloat("volume", -10));
    EXPECT_FALSE(mixer.getFloat("volume", untouched));
    EXPECT_EQ(untouched, 7);
}

}  // namespace
