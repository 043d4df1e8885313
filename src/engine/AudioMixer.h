// The mixer: one group of sources whose level is set through exposed parameters in decibels.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace eng {

class AudioMixer {
public:
    // At or below this level a parameter silences the group.
    static constexpr float kSilentDb = -80.0f;

    // Makes a level parameter of the group settable by name (scene data does this for the game's mixer).
    void expose(std::string name, float db = 0.0f);
    bool isExposed(std::string_view name) const { return params_.find(name) != params_.end(); }
    // False, and nothing changes, when no parameter of that name is exposed.
    bool setFloat(std::string_view name, float db);
    bool getFloat(std::string_view name, float& db) const;

    // The linear gain of the group: the product of its exposed levels.
    float groupGain() const;
    // Decibels to linear gain: 0 dB is 1, -80 dB and below is 0.
    static float dbToGain(float db);

private:
    std::map<std::string, float, std::less<>> params_;
};

}  // namespace eng
