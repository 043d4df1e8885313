// Counts the runs of the scene that holds it in "AlreadyReviewed" and asks for the native review on the third.
#pragma once

#include "engine/Component.h"

class myReview : public eng::Behaviour<myReview> {
protected:
    void start() override;
};
