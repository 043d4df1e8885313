// The per-restaurant field table and the hooks that only log.
#include "core/GameSetting.h"

#include "platform/Log.h"

using S = GameSetting;

// clang-format off
#define GAME_RESTAURANT(P, PREFIX)                                                                        \
    S::Restaurant{PREFIX,                                                                                 \
        {&S::P##BurritoUp, &S::P##TacoUp, &S::P##Cheese2Up, &S::P##Meat2Up, &S::P##SaladUp,               \
         &S::P##GuacaoleUp, &S::P##ChilliUp, &S::P##YorgurtUp, &S::P##Soda2Up, &S::P##MachineNachoUp,     \
         &S::P##NachoUp},                                                                                 \
        {&S::P##TimeBurrito, &S::P##TimeTaco, &S::P##TimeMachineNacho},                                   \
        {&S::P##PriceBurrito, &S::P##PriceTaco, &S::P##PriceCheese, &S::P##PriceMeat2,                    \
         &S::P##PriceGuacaole, &S::P##PriceChilli, &S::P##PriceYorgurt, &S::P##PriceSalad,                \
         &S::P##PriceSoda2, &S::P##PriceNacho}}
// clang-format on

const GameSetting::Restaurant* GameSetting::restaurant(int number) {
    // Built once, on the first call. The macro pastes the prefix onto each field name, so R3_
    // turns BurritoUp into R3_BurritoUp, and the empty argument for restaurant 2 leaves the bare
    // name. Its lists must keep the order of the enums and key arrays in the header, because
    // entries are matched by position alone.
    static const std::array<Restaurant, 6> table = {GAME_RESTAURANT(, ""),       GAME_RESTAURANT(R3_, "R3_"),
                                                    GAME_RESTAURANT(R4_, "R4_"), GAME_RESTAURANT(R5_, "R5_"),
                                                    GAME_RESTAURANT(R6_, "R6_"), GAME_RESTAURANT(R7_, "R7_")};
    // Must come before the subtraction is used: 1 would give -1, which becomes a huge index once
    // converted to size_t.
    if (number < 2 || number > 7) return nullptr;
    // Restaurant 2 sits at index 0, so 5 gives index 3, the R5_ entry. The table is static, so the
    // pointer stays valid and callers must not free it.
    return &table[static_cast<std::size_t>(number - 2)];
}

#undef GAME_RESTAURANT

void GameSetting::PopupNotEnoughGem() { plat::Log::info("PopupNotEnoughGem"); }
void GameSetting::PopupNotEnoughCoin() { plat::Log::info("PopupNotEnoughCoin"); }
void GameSetting::customPopup(const std::string&, const std::string&, const std::string&) {}
void GameSetting::PopupAlertConfirm(const std::string&, const std::string&, const std::string&) {}
void GameSetting::showLocalNotification(const std::string&, float) {}
void GameSetting::ScheduleNotification(float, const std::string&) {}
