// The rising coin label.
#include "level/BonusController.h"

#include "engine/Engine.h"
#include "engine/Text.h"
#include "engine/Tween.h"

// Moves the label to local height 300 over 2 s once enabled, then destroys it, unless its Ref
// shows it is already gone.
void BonusController::setText(std::string text) {
    if (auto* t = textCoin.get()) t->setText(std::move(text));
}

void BonusController::onEnable() {
    eng::Ref<eng::GameObject> self = gameObject();
    eng::Tween::moveLocalY(gameObject(), 300, 2).setOnComplete([self] {
        if (auto* o = self.get()) eng::Engine::get().destroy(o);
    });
}
