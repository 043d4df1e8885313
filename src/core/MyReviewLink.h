// The review link: when its object is first shown it opens the store page and marks the review as given.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class MyReviewLink : public eng::Behaviour<MyReviewLink> {
public:
    eng::Ref<eng::GameObject> reviewBut;

    void remapRefs(eng::RefRemap& r) override { r(reviewBut); }

protected:
    void start() override;
};
