// A customer: walks to its counter slot, orders, waits with a mood that worsens, and leaves served or unserved.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Sequence.h"
#include "level/LevelCustomer.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

class GameManage;
class ListOrder;

class PlayerController : public eng::Behaviour<PlayerController, LevelCustomer> {
public:
    // _target, isHeart, indexCustomer and hungry are the LevelCustomer's.
    eng::Ref<eng::GameObject> _OrderBanner;  // the order bubble with its patience bar
    int bonus = 0;          // the tip, set when the order is confirmed
    std::array<int, 3> idFood{};  // food code per slot; 0 = empty or served
    bool isOrder = false;
    bool isOrderDone = false;
    int Food_ID = 0;  // the order template number
    float _timeLeft = 0;
    float timeCout = 0;  // _timeLeft when the last item was served
    eng::Ref<eng::Animator> anim;
    bool hideOrderBanner = false;  // leaving
    bool setAim = false;
    eng::Ref<eng::GameObject> MenuOrder;  // the anchor the order template object is placed under
    eng::Ref<eng::GameObject> objInitFood;
    eng::Ref<eng::AudioSource> characterSound;
    eng::AudioClipPtr sound_move, sound_hello1, sound_eatFood, sound_drink, sound_angry1, sound_angry2;
    bool isSound_hello = false;
    bool isSound_angry = false;
    eng::Ref<GameManage> _manage;

    static inline int lastRandomNumber = 0;     // the last order template number drawn in the process

    // The level controller of the scene (the object tagged "GameController"), looked up once.
    GameManage* Manage();

    // Serving: entry `idFood` (a slot index) has just been set to 0; the reaction follows 0.5 s later.
    void OrderSussuce(int idFood);
    // Serving: the last entry has just been served; the order is confirmed 0.7 s later.
    void OrderDone();
    void CheckDone();
    void cupcakeEat();
    void RemoveCharacter() override;
    void DestroyCus();

    // Orders.
    static int generateRandomNumber(int min, int max);
    void ShowOrder();
    void RandomBurger(int id, eng::GameObject* obj, int index);
    void RandomHotdog(int id, eng::GameObject* obj, int index);
    void RandomBurrito(int id, eng::GameObject* obj, int index);
    void RandomTaco(int id, eng::GameObject* obj, int index);
    void RandomBurrito3(int id, eng::GameObject* obj, int index);
    void RandomTaco3(int id, eng::GameObject* obj, int index);
    void RandomBurrito4(int id, eng::GameObject* obj, int index);
    void RandomTaco4(int id, eng::GameObject* obj, int index);
    void RandomBurrito5(int id, eng::GameObject* obj, int index);
    void RandomTaco5(int id, eng::GameObject* obj, int index);
    void RandomBurrito6(int id, eng::GameObject* obj, int index);
    void RandomTaco6(int id, eng::GameObject* obj, int index);
    void RandomBurrito7(int id, eng::GameObject* obj, int index);
    void RandomTaco7(int id, eng::GameObject* obj, int index);

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    ListOrder* targetSlot() const;
    void chooseOrder();
    void arrive();
    // Step 4 of a frame; false when nothing more may happen in this frame.
    bool waitAndDecide(float dt);
    void leave(bool served);
    void playOnce(const eng::AudioClipPtr& clip);
    void resetMoods();
    void fillMain(int restaurant, bool second, int tier, eng::GameObject* obj, int index);
    static void setPicture(eng::GameObject* obj, int index, const std::string& path);
    eng::Sequence CheckSussuce(int slot);

    std::array<int, 3> ordered_{};  // the order as built, to tell later which slot held the drink
};
