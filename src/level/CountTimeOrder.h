// The patience bar of a customer's bubble: drains over the customer time, marks half and a quarter.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class LevelCustomer;

class CountTimeOrder : public eng::Behaviour<CountTimeOrder> {
public:
    float _TimeWait = 0;     // seconds in which a full bar drains
    bool ResetTime = false;  // refill request, handled in the bar's next frame
    float _fillmount = 1;
    eng::Ref<eng::Image> img;
    eng::Ref<eng::GameObject> heart;
    eng::Ref<LevelCustomer> _playerControl;
    bool state50 = false;
    bool state20 = false;

    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void update() override;
};
