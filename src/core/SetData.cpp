// Loading the run-time record's upgrade levels and cook times from the settings store.
#include "core/SetData.h"

#include <string>

#include "core/GameSetting.h"
#include "core/SettingsStoreX.h"

namespace {

struct IntKey {
    const char* key;
    int* field;
};

}  // namespace

void SetData::InitValue() {
    using S = GameSetting;
    const IntKey counts[] = {{"Pan1", &S::Round_Pan_Num},
                             {"Disk1", &S::Dish_Bugger_Num},
                             {"Pan2", &S::Square_Pan_Num},
                             {"Disk2", &S::Dish_Hotdog_Num}};
    const IntKey levels[] = {{"MeatUp", &S::MeatUp},     {"SausageUp", &S::SausageUp}, {"HotdogUp", &S::HotdogUp},
                             {"BurgerUp", &S::BurgerUp}, {"TomatoUp", &S::TomatoUp},   {"CokeUp", &S::CokeUp},
                             {"FriedUp", &S::FriedUp},   {"MachineUp", &S::MachineUp}, {"LettuceUp", &S::LettuceUp},
                             {"CheeseUp", &S::CheeseUp}, {"SodaUp", &S::SodaUp},       {"ChetkupUp", &S::ChetkupUp}};
    for (const IntKey& k : counts) *k.field = SettingsStoreX::GetInt(k.key, 1);
    for (const IntKey& k : levels) *k.field = SettingsStoreX::GetInt(k.key, 1);

    // Restaurant 1 keeps its cook times as reals, stored as whole seconds.
    S::TimeMeat = static_cast<float>(SettingsStoreX::GetInt("TimeMeat", 7));
    S::TimeSausage = static_cast<float>(SettingsStoreX::GetInt("TimeSausage", 7));
    S::TimeSoda = static_cast<float>(SettingsStoreX::GetInt("TimeSoda", 7));
    S::TimeFried = static_cast<float>(SettingsStoreX::GetInt("TimeFried", 7));

    for (int r = 2; r <= 7; ++r) {
        const S::Restaurant& fields = *S::restaurant(r);
        std::string prefix(fields.prefix);
        for (std::size_t i = 0; i < fields.levels.size(); ++i)
            *fields.levels[i] = SettingsStoreX::GetInt(prefix + std::string(S::levelKeys[i]), 1);
        for (std::size_t i = 0; i < fields.times.size(); ++i)
            *fields.times[i] = SettingsStoreX::GetInt(prefix + std::string(S::timeKeys[i]), 7);
    }

    S::AlreadyReviewed = SettingsStoreX::GetInt("AlreadyReviewed", 0);
}
