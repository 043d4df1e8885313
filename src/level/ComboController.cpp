// The combo popup's texts, its grow-rise-shrink animation and its payout.
#include "level/ComboController.h"

#include <string>

#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "level/LevelTopBar.h"

// Fills in the popup's texts, then starts the animation and the payout side by side; neither waits
// for the other. The payout ends by destroying the popup.
void ComboController::start() {
    if (auto* t = textCombo.get()) t->setText("+" + std::to_string(numberCombo));
    // Chosen before the coin text is written, so a streak of 4 shows "+4" and "+12Coins".
    if (numberCombo == 3) numberCoins = 10;
    if (numberCombo == 4) numberCoins = 12;
    if (numberCombo == 5) numberCoins = 14;
    if (auto* t = textCoin.get()) t->setText("+" + std::to_string(numberCoins) + "Coins");

    eng::Ref<eng::GameObject> body = conbo;
    eng::Ref<eng::GameObject> label = textCoin ? textCoin->gameObject() : nullptr;
    if (auto* b = body.get()) {
        eng::Tween::scale(b, {1.3f, 1.3f, 1}, 0.25f).setOnComplete([body, label] {
            if (auto* l = label.get()) eng::Tween::moveLocalY(l, 400, 0.5f).setEase(eng::Ease::OutBack);
            // Held for 2 s, then shrinking; the payout's destroy cuts the shrink short.
            if (auto* o = body.get()) eng::Tween::scale(o, {0, 0, 0}, 5).setDelay(2);
        });
    }
    startSequence(pay());
}

eng::Sequence ComboController::pay() {
    co_await eng::waitSeconds(2.5);
    // Added before the redraw, which reads this counter; without a bar the coins still count.
    GameSetting::Current_Coins += numberCoins;
    if (auto* bar = LevelTopBar::plugged.get()) bar->updateProgressCoin();
    eng::Engine::get().destroy(gameObject());
}
