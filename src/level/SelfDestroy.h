// An effect object that removes itself a set time after it first runs.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/AudioSource.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"


class SelfDestroy : public eng::Behaviour<SelfDestroy> {
public:
    float time = 1;  // seconds, a value of the template or scene object
    eng::Ref<eng::AudioSource> audio;

    void destroy();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override { r(audio); }

protected:
    void start() override;
};
