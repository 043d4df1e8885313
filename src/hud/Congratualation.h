// The restaurant-completion popup: its button closes it and lets the won level's continue path go on.
#pragma once

#include "engine/Component.h"

class Congratualation : public eng::Behaviour<Congratualation> {
public:
    void btn_great();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
};
