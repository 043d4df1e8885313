// A gift popup: paid once when its close button is pressed, then it shrinks away; it opens without a tween, at the
// scale the scene gives it.
#pragma once

#include "engine/Component.h"
#include "map/CloseOnce.h"

class GiftPopup : public eng::Component {
public:
    // The close button.
    void ClosedPopup();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

protected:
    // The gift's sound and payment.
    virtual void pay() = 0;
    void onEnable() override { close_.opened(); }

private:
    CloseOnce close_;
};
