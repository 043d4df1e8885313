// The loading overlay's animation.
#include "core/LoadingAnimation.h"

#include <string>

#include "core/CaptionBlink.h"
#include "core/LevelControl.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/MethodTable.h"
#include "engine/Text.h"
#include "engine/Tween.h"

// Hides the kitchen, then plays the loading overlay on two clocks once beginAnimLoading is called:
// Animation repeats every 3 seconds, while animSlider fills the bar a single time over timeLoad.
// The bar follows that set time, not the real progress of a load, and stops at 97%. The repeat and
// the completion of each falling piece name their method as text, so those names must match the
// table in call. The caption is looked up again on every update, which does nothing without it.
void LoadingAnimation::onEnable() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    // The level controller's kitchen must not show through the overlay.
    if (LevelControl* control = LevelControl::plugged.get()) {
        eng::GameObject* level = control->gameObject();
        // Covers the first ten children at most; later ones keep their state.
        std::size_t n = std::min<std::size_t>(10, level->childCount());
        for (std::size_t i = 0; i < n; ++i) level->child(i)->setActive(false);
    }
    if (eng::GameObject* firework = eng::Engine::get().find("Canvas/Firework")) firework->setActive(false);
}

void LoadingAnimation::Animation() {
    SoundManager::PlaySound(gameObject(), sound);
    transform().setPosition({0, 0, 0});
    if (eng::GameObject* d = disk.get()) {
        eng::Tween::moveLocalX(d, d->transform().localPosition.x, 0.4f).setFrom(-1000.0f);
    }
    for (std::size_t i = 0; i < item.size(); ++i) {
        eng::GameObject* piece = item[i].get();
        if (!piece) continue;
        // Each piece starts 0.2 s after the one before and moves for 0.4 s: piece 0 lands at 0.9
        // s, piece 2 at 1.3 s. Up to 11 pieces land before the 3-second repeat, the last at 2.9 s.
        eng::Tween::moveLocalY(piece, piece->transform().localPosition.y, 0.4f)
            .setFrom(600.0f)
            .setDelay(0.5f + 0.2f * static_cast<float>(i))
            .setOnComplete(this, "completeAnimation");
    }
}

void LoadingAnimation::update() {
    eng::GameObject* caption = sliderText.get();
    loadingTxt = caption ? caption->getComponent<eng::Text>() : nullptr;
    if (!loadingTxt) return;
    loadingTxt->setText("Loading...");
    loadingTxt->setAlpha(captionBlinkAlpha(eng::Engine::get().time().time));
}

void LoadingAnimation::beginAnimLoading() {
    invokeRepeating("Animation", 0, 3);
    animSlider();
}

void LoadingAnimation::animSlider() {
    eng::Tween::value(gameObject(), 0.0f, 0.97f, timeLoad, [this](float v) { changeVals(v); });
}

void LoadingAnimation::changeVals(float val) {
    if (eng::GameObject* bar = slider.get())
        if (auto* fill = bar->getComponent<eng::Image>()) fill->setFillAmount(val);
    // The cast drops the fraction, so 0.456 shows 45%.
    if (eng::GameObject* caption = sliderText.get())
        if (auto* t = caption->getComponent<eng::Text>()) t->setText(std::to_string(static_cast<int>(val * 100)) + "%");
}

bool LoadingAnimation::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<LoadingAnimation> table{
        {"Animation", &LoadingAnimation::Animation},
        {"completeAnimation", &LoadingAnimation::completeAnimation},
        {"beginAnimLoading", &LoadingAnimation::beginAnimLoading},
        {"changeVals", &LoadingAnimation::changeVals},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void LoadingAnimation::remapRefs(eng::RefRemap& r) {
    r(item);
    r(disk);
    r(slider);
    r(sliderText);
    r(loadingTxt);
    r(levelScene);
}
