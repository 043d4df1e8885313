// The won screen: the level has ended; its first frame counts the win and asks for the rating cadence.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class GameWin : public eng::Behaviour<GameWin> {
public:
    // The continue button, bound to the level controller's GameWin.
    eng::Ref<eng::GameObject> btnGreat;

    void remapRefs(eng::RefRemap& r) override { r(btnGreat); }

protected:
    void onEnable() override;
    void start() override;
};
