// Makes a popup modal: what lies behind it takes no clicks while it is shown, and its own buttons none while it closes.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

namespace eng {
class CanvasGroup;
}

// The shield is a clear child drawn first, kept over the whole screen whatever the popup's scale, so every click
// that misses the popup's own controls lands on it. ui::modal builds one; a popup should be drawn after what it
// covers (the last child of its canvas). Once closing starts the popup's controls ignore clicks until it is shown
// again: close through shrinkAndHide, or call beginClose before a close of its own.
class ModalPopup : public eng::Behaviour<ModalPopup> {
public:
    // The clear full-screen child; absent for a popup that only guards its closing.
    eng::Ref<eng::GameObject> shield;

    // From now until it is shown again the popup's buttons, sliders and toggles ignore clicks.
    void beginClose();
    bool closing() const { return closing_; }

    // The usual close of a popup: marks it closing (guarding it first if it was not), shrinks it to nothing in
    // `seconds` of real time, then hides it.
    static void shrinkAndHide(eng::GameObject* popup, float seconds = 0.2f);

    void remapRefs(eng::RefRemap& r) override { r(shield); }

protected:
    void onEnable() override;
    void update() override;

private:
    eng::CanvasGroup& group();
    // Sizes and places the shield over the screen, undoing the popup's own scale.
    void cover();

    bool closing_ = false;
};
