// A sound player on an object: clip, loop, volume, mute, play, pause, resume and stop.
#pragma once

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace eng {

class Audio;
class AudioMixer;

// The state a source is in follows the game's rules:
// - play() starts the clip from its beginning, whatever the source was doing;
// - unPause() continues a paused source only; a never-started, stopped or finished source stays silent;
// - a source whose object is hidden (or which is disabled) is silent and holds its place; it goes on when
//   shown again if it was playing. play() on a hidden source does nothing.
// The player hears the result at the end of the frame, so a sound started and hidden in one frame is not heard.
class AudioSource : public Behaviour<AudioSource> {
public:
    enum class State { Stopped, Playing, Paused };

    AudioSource() = default;
    // A copy keeps the settings; it does not play.
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // Setting a clip stops the source.
    void setClip(AudioClipPtr clip);
    bool loop() const { return loop_; }
    // Taken when the clip starts: a change while playing applies from the next play().
    void setLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    // Routes the source through the mixer's group, whose exposed parameters then set its level.
    bool outputToMixer() const { return outputToMixer_; }
    void setOutputToMixer(bool on) { outputToMixer_ = on; }
    // Plays from the start every time the source becomes active (scene data).
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    void play();
    void pause();
    void unPause();
    void resume() { unPause(); }
    void stop();

    State state() const { return state_; }
    // Playing and audible: not paused, stopped or finished, and its object shown.
    bool isPlaying() const;
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    double time() const;

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    friend class Audio;

    bool shown() const;
    float gain(const AudioMixer& mixer) const;
    // Brings the player in line with the source; false when the source no longer needs the player.
    bool sync(AudioBackend& backend, const AudioMixer& mixer);
    void release();
    void enlist();

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool outputToMixer_ = false;
    bool playOnAwake_ = false;

    State state_ = State::Stopped;
    bool restart_ = false;  // play() asked for the clip from its beginning
    Audio* audio_ = nullptr;  // set while the engine's audio keeps this source in its list
    VoiceId voice_ = 0;
    bool voicePaused_ = false;
    float voiceGain_ = -1.0f;
};

}  // namespace eng
