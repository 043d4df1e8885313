// The cross-promotion panel: three buttons, each opening the store page of another of the maker's games.
#pragma once

#include <string>

#include "engine/Component.h"

// The store pages of the maker's other games; settings of the build.
#ifndef GAME_CROSS_PROMO_URL1
#define GAME_CROSS_PROMO_URL1 ""
#endif
#ifndef GAME_CROSS_PROMO_URL2
#define GAME_CROSS_PROMO_URL2 ""
#endif
#ifndef GAME_CROSS_PROMO_URL3
#define GAME_CROSS_PROMO_URL3 ""
#endif

class MyCrossPromote : public eng::Behaviour<MyCrossPromote> {
public:
    std::string url1 = GAME_CROSS_PROMO_URL1;
    std::string url2 = GAME_CROSS_PROMO_URL2;
    std::string url3 = GAME_CROSS_PROMO_URL3;

    void cross1();
    void cross2();
    void cross3();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

protected:
    // Without internet the no-internet hook is called.
    void start() override;
};
