// The customer's walk, order, patience, moods, tip and exits.
#include "level/PlayerController.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "level/GameManage.h"

GameManage* PlayerController::Manage() { return _manage.get(); }
void PlayerController::OrderSussuce(int) {}
void PlayerController::OrderDone() {}
void PlayerController::CheckDone() {}
void PlayerController::cupcakeEat() {}
void PlayerController::RemoveCharacter() {}
void PlayerController::DestroyCus() {}
int PlayerController::generateRandomNumber(int min, int) { return min; }
void PlayerController::ShowOrder() {}
void PlayerController::RandomBurger(int, eng::GameObject*, int) {}
void PlayerController::RandomHotdog(int, eng::GameObject*, int) {}
void PlayerController::RandomBurrito(int, eng::GameObject*, int) {}
void PlayerController::RandomTaco(int, eng::GameObject*, int) {}
void PlayerController::RandomBurrito3(int, eng::GameObject*, int) {}
void PlayerController::RandomTaco3(int, eng::GameObject*, int) {}
void PlayerController::RandomBurrito4(int, eng::GameObject*, int) {}
void PlayerController::RandomTaco4(int, eng::GameObject*, int) {}
void PlayerController::RandomBurrito5(int, eng::GameObject*, int) {}
void PlayerController::RandomTaco5(int, eng::GameObject*, int) {}
void PlayerController::RandomBurrito6(int, eng::GameObject*, int) {}
void PlayerController::RandomTaco6(int, eng::GameObject*, int) {}
void PlayerController::RandomBurrito7(int, eng::GameObject*, int) {}
void PlayerController::RandomTaco7(int, eng::GameObject*, int) {}
bool PlayerController::anyKitchenTutorial() { return false; }
bool PlayerController::call(std::string_view method, const eng::Arg& arg) { return Component::call(method, arg); }
void PlayerController::remapRefs(eng::RefRemap& r) {
    for (auto* o : {&_target, &_OrderBanner, &MenuOrder, &objInitFood}) r(*o);
    r(anim);
    r(characterSound);
}
void PlayerController::onEnable() {}
void PlayerController::start() {}
void PlayerController::update() {}
ListOrder* PlayerController::targetSlot() const { return nullptr; }
void PlayerController::chooseOrder() {}
void PlayerController::arrive() {}
void PlayerController::wait(float) {}
void PlayerController::leave(bool) {}
void PlayerController::playOnce(const eng::AudioClipPtr&) {}
void PlayerController::resetMoods() {}
void PlayerController::fillMain(int, bool, int, eng::GameObject*, int) {}
eng::Sequence PlayerController::CheckSussuce(int) { co_return; }
