// The emoji popup above a customer whose whole order was served.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Text.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Sprite.h"


class ExpressionsController : public eng::Behaviour<ExpressionsController> {
public:
    eng::Ref<eng::Image> ExpressImage;
    eng::Sprite sprite1, sprite2, sprite3;
    eng::Ref<eng::Text> numberCoinText;
    int expressions = 0;

    void moveUp();
    void disableExpressions();
    // A tally that scene animations may call: adds `expressions` and marks the star band reached.
    void CaculatorCoins();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override {
        r(ExpressImage);
        r(numberCoinText);
    }

protected:
    void awake() override;
    void start() override;
};
