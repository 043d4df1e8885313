// The frame clock: scaled and real time, frame time and the time scale.
#pragma once

#include <cstdint>

namespace eng {

struct Time {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start
    float timeScale = 1;          // set only by game code; survives scene changes
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;

    void advance(float realDt) {
        unscaledDeltaTime = realDt;
        deltaTime = realDt * timeScale;
        time += deltaTime;
        unscaledTime += realDt;
        ++frameCount;
    }
};

}  // namespace eng
