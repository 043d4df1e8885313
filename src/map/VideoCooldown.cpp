// The rest of a video button.
#include "map/VideoCooldown.h"

#include "core/GameConstan.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

// Turns a stored countdown into the state of a video button: check reads the seconds left, and
// setUsable switches the button and its picture together.
void VideoCooldown::setUsable(eng::Button* b, bool usable) {
    if (!b) return;
    if (eng::Graphic* picture = b->graphic()) picture->gameObject()->setActive(usable);
    b->setEnabled(usable);
}

void VideoCooldown::check(double& timeLeft) const {
    std::optional<double> left = countdown.remaining();
    // Without a stored countdown, timeLeft keeps its previous value.
    if (left) timeLeft = *left;
    bool running = left && *left > 0;
    if (running && time) time->setText(StoredCountdown::display(*left));
    // A missing countdown counts as ended, so the clearing repeats at each check until a new one
    // starts.
    if (!running) {
        countdown.clear();
        GameConstan::watchAds = false;
    }
    setUsable(button, !running);
    if (time) time->gameObject()->setActive(running);
    if (panel) panel->setActive(running);
}
