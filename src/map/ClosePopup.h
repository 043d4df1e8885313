// A popup that grows in when shown and closes when pressed anywhere on it.
#pragma once

#include "engine/Component.h"
#include "engine/PointerEvents.h"

class ClosePopup : public eng::Behaviour<ClosePopup>, public eng::PointerDownHandler {
public:
    void closePopup();
    void onPointerDown(const eng::PointerEvent& e) override;

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

protected:
    void onEnable() override;
};
