// The restaurant-1 tutorial's hand over the coin pile: collects the pile and moves the tutorial on.
#pragma once

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

class GameManage;

class HandPointer : public eng::Behaviour<HandPointer>, public eng::PointerDownHandler {
public:
    void onPointerDown(const eng::PointerEvent& e) override;
};
