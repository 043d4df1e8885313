// What every kitchen's station controllers and cook clocks share: first fit, pops, smoke, the bin and its rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"

class GameManage;
class StateRegistry;

class StationKit {
public:
    // The level controller of the scene (the object tagged "GameController"), looked up once into `cache`.
    static GameManage* manage(eng::Ref<GameManage>& cache);

    // The first slot below the owned count (and below the scene's list length) whose entry prefix + slot holds
    // `wanted`; an absent entry never qualifies.
    static std::optional<int> firstFit(const StateRegistry& registry, std::string_view prefix, int owned,
                                       std::size_t listLength, int wanted);
    // The element at a scene index, or nullptr for an index outside the list.
    template <class T>
    static T* at(const std::vector<eng::Ref<T>>& list, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].get() : nullptr;
    }
    static std::string key(std::string_view prefix, int slot) { return std::string(prefix) + std::to_string(slot); }

    // A clock grows to full size in 0.2 s (back-in); from nothing when `fromZero`, else from its current scale.
    static void popIn(eng::GameObject* clock, bool fromZero);
    // A plate swells to (1.2, 1.1, 1) in 0.3 s (back-in) and settles back in 0.3 s (back-out).
    static void platePop(eng::GameObject* plate);

    // A cooking smoke from the template "cookingSmoke" under the food picture.
    static void addCookingSmoke(eng::GameObject* food);
    // A burn smoke from the template "burnSmoke" under the food picture, with its burn loop playing on it.
    static void addBurnSmoke(eng::GameObject* food, std::string_view loop);
    // Destroys the object at a child path below `parent`, when there is one.
    static void destroyChild(eng::GameObject* parent, std::string_view path);

    static void show(eng::GameObject* o, bool shown) {
        if (o) o->setActive(shown);
    }
    static void show(const eng::Ref<eng::GameObject>& o, bool shown) { show(o.get(), shown); }
    static void setSprite(eng::Image* image, const std::string& path);
    // folder + level + item, as "Upgrade/Up" + 2 + "/meat1".
    static std::string art(std::string_view folder, int level, std::string_view item) {
        return std::string(folder) + std::to_string(level) + std::string(item);
    }

    // Cook times under the half-cooking-time boost: reals halved, whole seconds halved by integer division.
    static float cookTime(float seconds);
    static int cookTime(int seconds);
    // The drink clocks' refill time.
    static float drinkTime();

    // The food code of the serving handler on a plate or side slot, when it has one.
    static void setServingCode(eng::GameObject* station, int code);
    // Frees a registry entry, only one the level start made.
    static void freeEntry(StateRegistry& registry, const std::string& key);

    // ---- The level controller's pans and plates ----
    // Food onto the first free owned pan of a line (round: entries "Meat" + slot; square: "Sausage" + slot): its
    // entry becomes 1, its food picture shows with a cooking smoke and `sprite`, its clock shows (which restarts
    // it) and pops in, from nothing when `popFromZero`. The clock, or nullptr when no pan is free.
    static eng::GameObject* startPan(GameManage& m, bool round, const std::string& sprite, bool popFromZero);
    // Whether a pan still holds its food (its entry taken): a pan emptied through its index by a tutorial's
    // copy does not.
    static bool panHoldsFood(const GameManage& m, bool round, int slot);
    // Empties a pan whose food went onto a plate: its clock hidden, its cooking smoke gone, its entry freed, its
    // food picture hidden.
    static void clearPan(GameManage& m, bool round, int slot);
    // The first owned plate of a line (first: "Bugger" + slot; second: "Hotdog" + slot) whose dish state is
    // `from`: the state becomes `to` and its dish picture shows `sprite`. The plate, or nullptr when none is.
    static eng::GameObject* advancePlate(GameManage& m, bool firstLine, int from, int to, const std::string& sprite);
    // The bin opens, with its sound and the tap sound.
    static void binEffects(GameManage& m);
    // Burnt food out of pan `slot` into the bin: its burn smoke gone, the bin penalty taken, the pan station's
    // food child `child` hidden, the entry freed.
    static void emptyBurntPan(GameManage& m, bool round, int slot, eng::GameObject* pan, std::string_view child);
    // The fryer or nacho machine runs: "Machine" busy, its clock shown, its smoke shown; returns the clock, whose
    // cook time the caller sets.
    static eng::GameObject* startMachine(GameManage& m);

    // The bin's "Open" animation.
    static void openBin(GameManage& m);
    // Takes the bin penalty from the level's coins (never below 0) and shows it on coin goals.
    static void binPenalty();
    // Something went into the bin: the class's flag is set, and the no-bin goals are lost at once.
    static void noBinRule(GameManage& m, bool& itemsRecycleBin);
    // A burn: the no-item-burn goals are lost at once.
    static void burnRule(GameManage& m);

    // Whether a fryer or nacho machine of this level finds an empty side slot to start for: level 1 looks at
    // slot 0, level 2 at slots 0 and 1, level 3 at all three; any other level never starts.
    static bool machineHasRoom(const StateRegistry& sides, int machineLevel);
    // How many side slots a finished run fills: 1 at level 1, 2 at level 2, otherwise 3.
    static int machineSlots(int machineLevel) { return machineLevel == 1 ? 1 : machineLevel == 2 ? 2 : 3; }

private:
    static void loseLevel(GameManage& m);
};
