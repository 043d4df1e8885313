// A boost start badge: in a level played with its boost it slides into place 5 s after the start and gets a
// star effect; without its boost it hides itself. The never-burn and double-profit badges are this behaviour.
#pragma once

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

class BoostBadge : public eng::Component {
public:
    static constexpr float entryDelay = 5, entryHeight = 595, entryOffsetX = 150, entrySpeed = 400;

    eng::Ref<eng::AudioSource> audioSource;

    void remapRefs(eng::RefRemap& r) override;

protected:
    // The boost flag the badge stands for.
    virtual bool boostOn() const = 0;
    void start() override;

private:
    eng::Sequence entry();
};
