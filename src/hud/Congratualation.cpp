// The restaurant-completion popup's button.
#include "hud/Congratualation.h"

#include "core/SoundManager.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"
#include "level/GameManage.h"

// The button plays the closing sound, starts a 0.2 s shrink that ends in deactivation, and calls
// the level's GameWin at once if the won screen is showing, without waiting for the shrink.
void Congratualation::btn_great() {
    SoundManager::instance()->SoundButtonClosed();
    eng::GameObject* popup = gameObject();
    eng::Tween::scale(popup, {0, 0, 0}, 0.2f)
        .setEase(eng::Ease::InBack)
        .setRealTime()
        .setOnComplete([ref = eng::Ref<eng::GameObject>(popup)] {
            // The popup may be gone by the time the shrink ends.
            if (ref) ref->setActive(false);
        });
    if (GameManage* level = GameManage::current(); level && GameManage::isShowing(level->_gameWin)) level->GameWin();
}

bool Congratualation::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<Congratualation> table{{"btn_great", &Congratualation::btn_great}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
