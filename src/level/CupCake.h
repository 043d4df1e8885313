// The cupcake booster button: the customer who has waited longest gets a full bar again.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"


class CupCake : public eng::Behaviour<CupCake>, public eng::PointerClickHandler {
public:
    static inline int numberCupCake = 0;  // the stock, loaded when the button first runs
    eng::Ref<eng::Text> textNumber;

    void onPointerClick(const eng::PointerEvent& e) override;
    // Stores the stock (no explicit save) and shows it.
    void updateCake();

    void remapRefs(eng::RefRemap& r) override { r(textNumber); }

protected:
    void start() override;
};
