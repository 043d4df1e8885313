// Recorder's per-frame hook, which notes only the first update to keep journals short.
#include "support/Recorder.h"

#include "engine/Engine.h"

namespace test {

void Recorder::update() {
    lastDelta = eng::Engine::get().time().deltaTime;
    if (updates++ == 0) note("update");
}

}  // namespace test
