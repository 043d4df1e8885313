// The patience bar's refill, its half and quarter marks and its drain.
#include "level/CountTimeOrder.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "level/LevelCustomer.h"
#include "level/TutorialState.h"

namespace {
// Runs a bar down frame by frame and changes its picture below half and below a quarter. In update
// a refill request comes first, then the marks, then the drain, so a mark appears in the frame
// after the bar crosses it. The two state flags make each mark fire once per fill.
void show(eng::Image* img, const char* path) {
    if (img) img->sprite = eng::Engine::get().resources().sprite(path);
}
}  // namespace

void CountTimeOrder::onEnable() {
    state50 = false;
    state20 = false;
    auto* customer = _playerControl.get();
    if (customer && customer->isHeart) {
        if (auto* h = heart.get()) h->setActive(true);
    }
}

void CountTimeOrder::update() {
    eng::Image* bar = img.get();
    if (ResetTime) {
        show(bar, "barfull");
        if (bar) bar->setFillAmount(1);
        ResetTime = false;
        state50 = false;
        state20 = false;
    }
    const float fill = bar ? bar->fillAmount() : 1.0f;
    if (fill < 0.5f && !state50) {
        if (auto* h = heart.get()) h->setActive(false);
        if (auto* customer = _playerControl.get()) customer->isHeart = false;
        show(bar, "bar50");
        state50 = true;
    }
    if (fill < 0.25f && !state20) {
        show(bar, "bar20");
        state20 = true;
    }
    // The marks above are handled even while a tutorial holds the drain. With _TimeWait 20 and
    // _fillmount 1, a frame of 0.1 s takes 0.005 off the bar.
    if (anyTutorialRunning() || !bar) return;
    const float dt = eng::Engine::get().time().deltaTime;
    if (dt <= 0) return;
    // A customer time of 0 or less leaves no patience: the bar is empty at once.
    const float drained = _TimeWait > 0 ? fill - _fillmount / _TimeWait * dt : 0.0f;
    bar->setFillAmount(drained < 0 ? 0 : drained);
}

void CountTimeOrder::remapRefs(eng::RefRemap& r) {
    r(img);
    r(heart);
    r(_playerControl);
}
