// The coming-soon popup: OK opens its link, both buttons shrink it away.
#pragma once

#include <string>

#include "engine/Component.h"

class CommingSoon : public eng::Behaviour<CommingSoon> {
public:
    // The page OK opens; empty by default.
    std::string URL_link;

    void ClickOK_btn();
    void Click_closeBTN();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

private:
    void shrinkAway();
};
