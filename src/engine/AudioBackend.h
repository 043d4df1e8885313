// What a sound player must do for the audio model: voices that start, pause, resume, stop and report time.
#pragma once

#include "engine/AudioClip.h"

namespace eng {

// A playing instance of a clip; 0 is "no voice".
using VoiceId = int;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the clip from its beginning at a linear gain (0..1); 0 when it cannot be played.
    virtual VoiceId start(const AudioClip& clip, bool loop, float gain) = 0;
    // Ends the voice and frees it; unknown ids are ignored.
    virtual void stop(VoiceId voice) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;
    virtual void setGain(VoiceId voice, float gain) = 0;
    // Position in the clip, in seconds (a looping voice wraps round).
    virtual double time(VoiceId voice) const = 0;
    // True once a non-looping voice has played to its end, or when the id is unknown.
    virtual bool finished(VoiceId voice) const = 0;
    // Called once a frame with the real frame time.
    virtual void advance(double realDt) { (void)realDt; }
};

}  // namespace eng
