// The combo popup of a quick-serve streak: shows the streak and its bonus, pays it 2.5 s later.
#pragma once

#include "engine/Component.h"
#include "engine/Text.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Sequence.h"


class ComboController : public eng::Behaviour<ComboController> {
public:
    int numberCombo = 0;   // streak length, written by serving before the first run
    int numberCoins = 10;  // the bonus; a streak other than 3 to 5 keeps the template's value
    eng::Ref<eng::Text> textCombo;
    eng::Ref<eng::Text> textCoin;
    eng::Ref<eng::GameObject> conbo;

    void remapRefs(eng::RefRemap& r) override {
        r(textCombo);
        r(textCoin);
        r(conbo);
    }

protected:
    void start() override;

private:
    eng::Sequence pay();
};
