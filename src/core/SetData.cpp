// The main menu's Play and developer buttons, and loading the upgrade levels and cook times from the settings store.
#include "core/SetData.h"

#include <string>

#include "core/Database.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SceneLoading.h"
#include "core/SettingsStoreX.h"
#include "core/SoundManager.h"
#include "engine/MethodTable.h"
#include "platform/SettingsStore.h"

namespace {

// Ties a settings key to the static GameSetting field that receives its value, so InitValue can
// fill many fields in one loop.
struct IntKey {
    const char* key;
    int* field;
};

}  // namespace

// Overwrites the run-time fields from the store. It runs at start and again after each reset, when
// the wiped keys make every field fall back to its default.
void SetData::InitValue() {
    using S = GameSetting;
    // Restaurant 1's keys carry no prefix, unlike those of the later restaurants below.
    const IntKey counts[] = {{"Pan1", &S::Round_Pan_Num},
                             {"Disk1", &S::Dish_Bugger_Num},
                             {"Pan2", &S::Square_Pan_Num},
                             {"Disk2", &S::Dish_Hotdog_Num}};
    const IntKey levels[] = {{"MeatUp", &S::MeatUp},     {"SausageUp", &S::SausageUp}, {"HotdogUp", &S::HotdogUp},
                             {"BurgerUp", &S::BurgerUp}, {"TomatoUp", &S::TomatoUp},   {"CokeUp", &S::CokeUp},
                             {"FriedUp", &S::FriedUp},   {"MachineUp", &S::MachineUp}, {"LettuceUp", &S::LettuceUp},
                             {"CheeseUp", &S::CheeseUp}, {"SodaUp", &S::SodaUp},       {"ChetkupUp", &S::ChetkupUp}};
    // Counts and levels both default to 1, so a new player begins with one of each pan and plate
    // and with first-rank upgrades.
    for (const IntKey& k : counts) *k.field = SettingsStoreX::GetInt(k.key, 1);
    for (const IntKey& k : levels) *k.field = SettingsStoreX::GetInt(k.key, 1);

    // Restaurant 1 keeps its cook times as reals, stored as whole seconds.
    S::TimeMeat = static_cast<float>(SettingsStoreX::GetInt("TimeMeat", 7));
    S::TimeSausage = static_cast<float>(SettingsStoreX::GetInt("TimeSausage", 7));
    S::TimeSoda = static_cast<float>(SettingsStoreX::GetInt("TimeSoda", 7));
    S::TimeFried = static_cast<float>(SettingsStoreX::GetInt("TimeFried", 7));

    // The result of restaurant(r) is dereferenced unchecked, so these bounds must stay within the
    // restaurants GameSetting knows.
    for (int r = 2; r <= 7; ++r) {
        const S::Restaurant& fields = *S::restaurant(r);
        std::string prefix(fields.prefix);
        // Fields and key names are parallel lists: entry i of levels belongs to entry i of
        // levelKeys, and the same holds for times and timeKeys. Reordering one list alone would
        // load values into the wrong fields.
        for (std::size_t i = 0; i < fields.levels.size(); ++i)
            *fields.levels[i] = SettingsStoreX::GetInt(prefix + std::string(S::levelKeys[i]), 1);
        for (std::size_t i = 0; i < fields.times.size(); ++i)
            *fields.times[i] = SettingsStoreX::GetInt(prefix + std::string(S::timeKeys[i]), 7);
    }

    S::AlreadyReviewed = SettingsStoreX::GetInt("AlreadyReviewed", 0);
}

// Loads the record before Play or another component needs it from here, and names the level
// database file.
void SetData::start() {
    InitValue();
    GameConstan::dataName = "Skilloro5.db";
}

void SetData::StartGame() {
    if (SoundManager* sound = SoundManager::instance()) sound->Sound_ButtonPlay();
    plat::SettingsStore& store = plat::SettingsStore::current();
    // The first Play stores level 1, so the key exists for later readers; an existing value is
    // left as it is.
    if (!store.hasKey("Levels")) store.setInt("Levels", 1);
    const int level = store.getInt("Levels", 1);
    GameSetting::Num_Levels = level;
    // The first map holds levels up to 160: level 160 opens id_scene_map and level 161 opens
    // id_scene_map2.
    loadingDay(Canvas.get(), GameConstan::time_run_animation_loading,
               level <= 160 ? GameConstan::id_scene_map : GameConstan::id_scene_map2);
}

// The order matters: InitValue must read the store after the wipe to get defaults, and the coins
// are added last so that the wipe cannot remove them.
void SetData::resetUpgrade() {
    plat::SettingsStore::current().deleteAll();
    InitValue();
    GameConstan::AddCoin(1000);
}

// Wiping the settings does not reset the level database, so that takes its own call.
void SetData::ResetGame() {
    plat::SettingsStore::current().deleteAll();
    InitValue();
    Database::ResetDatabase();
}

void SetData::loadingDay(eng::GameObject* parent, int timeAnimation, int nextScene) {
    SceneLoading::loadingDay(*this, parent, timeAnimation, nextScene, SceneLoading::TimeLoad::Set5);
}

bool SetData::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<SetData> table{
        {"StartGame", &SetData::StartGame},
        {"resetUpgrade", &SetData::resetUpgrade},
        {"ResetGame", &SetData::ResetGame},
        {"InitValue", &SetData::InitValue},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
