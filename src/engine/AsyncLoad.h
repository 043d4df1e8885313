// A background scene load that the caller polls once a frame.
#pragma once

namespace eng {

// A background load; the caller polls isDone() once a frame.
class AsyncLoad {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.9f; }

private:
    friend class Engine;
    bool done_ = false;
};

}  // namespace eng
