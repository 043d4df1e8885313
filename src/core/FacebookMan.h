// The social panel of a screen: there is no social login, so its reward and login objects stay hidden.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class FacebookMan : public eng::Behaviour<FacebookMan> {
public:
    eng::Ref<eng::GameObject> LoginBtn;
    eng::Ref<eng::GameObject> rewardFB;

    void loginFB() {}
    void logoutFB() {}

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void start() override;
};
