// Video panel countdown.
#include "desktop/VideoPanel.h"

#include <cmath>

#include "engine/Engine.h"

namespace desk {

// Each frame takes unscaled time off the countdown and redraws the seconds rounded up; at zero it
// closes the panel, then reports.
void VideoPanel::update() {
    eng::Engine& engine = eng::Engine::get();
    secondsLeft -= engine.time().unscaledDeltaTime;
    if (eng::Text* t = countdown.get()) t->setText(static_cast<int>(std::ceil(std::max(0.0f, secondsLeft))));
    if (secondsLeft > 0 || !done) return;
    // The callback moves to a local first, so calling it no longer depends on the panel being
    // destroyed.
    auto finished = std::move(done);
    done = nullptr;
    engine.destroy(gameObject());
    finished();
}

}  // namespace desk
