// A harness with the sound-effect player's template, its clips and the scene tracks registered, and the
// silent player's view of what a listener hears.
#pragma once

#include <string>
#include <vector>

#include "core/SettingSoundMusic.h"
#include "engine/SilentAudioBackend.h"
#include "platform/Log.h"
#include "support/Harness.h"

namespace test {

class SoundFixture : public Harness {
protected:
    SoundFixture();
    ~SoundFixture() override;

    eng::SilentAudioBackend& speaker() { return dynamic_cast<eng::SilentAudioBackend&>(engine().audio().backend()); }
    // The clip paths a listener hears after the next frame.
    std::vector<std::string> heardAfterFrame() {
        frames(1);
        return speaker().audible();
    }
    eng::AudioClipPtr clip(const std::string& path) { return engine().resources().clip(path); }
};

}  // namespace test
