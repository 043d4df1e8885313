// Hides the review button and link once the player has followed the store link.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class MyReviewHider : public eng::Behaviour<MyReviewHider> {
public:
    eng::Ref<eng::GameObject> reviewBut;
    eng::Ref<eng::GameObject> reviewLink;

    void remapRefs(eng::RefRemap& r) override {
        r(reviewBut);
        r(reviewLink);
    }

protected:
    void start() override;
};
