// The map tutorial's start, steps and ends.
#include "map/TutorialMap.h"

#include "core/SettingsStoreX.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "map/BoostSlot.h"
#include "map/DragSelectLevel.h"
#include "map/LevelScreen.h"
#include "map/LoadData.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

// Leads the player through the map one step panel at a time and records finished parts as settings
// keys. start picks the opening step from the keys still absent, SetStep makes a step current and
// lets ActiveStep switch the panels, and the two Finish methods store a key and lower
// isTutorialMap. Buttons reach these methods by name through call, and the steps act on the level
// popup, level list and boost slots through their published objects.
void TutorialMap::start() {
    eng::Transform& t = transform();
    t.stretch = true;
    t.localPosition = {0, 0, 0};
    const plat::SettingsStore& store = plat::SettingsStore::current();
    // Only the presence of a key counts, not its value. Without TutorialMap1, step 0 opens
    // whatever the level; with it, step 2 opens only at exactly level 2, and a missing "Levels"
    // reads as 1.
    if (!store.hasKey("TutorialMap1")) {
        isTutorialMap = true;
        SetStep(0);
    } else if (!store.hasKey("TutorialMap2") && SettingsStoreX::GetInt("Levels", 1) == 2) {
        isTutorialMap = true;
        SetStep(2);
    } else {
        isTutorialMap = false;
    }
}

void TutorialMap::SetStep(int step) {
    currentStep = step;
    isTutorialMap = true;
    // A step outside 0 to 9 still becomes current, but the panels stay as they were.
    if (step >= 0 && step <= 9) ActiveStep(step);
    // Steps 1 and 2 hold a copy of the level-1 and level-2 button, which the step makes tappable.
    if ((step == 1 || step == 2) && static_cast<std::size_t>(step) < Tutorial.size())
        if (eng::GameObject* panel = Tutorial[static_cast<std::size_t>(step)].get())
            if (eng::GameObject* copy = panel->find("Level" + std::to_string(step)))
                if (auto* button = copy->getComponent<DragSelectLevel>()) button->unlock = true;
}

void TutorialMap::ClickPlay() {
    if (LevelScreen* popup = LevelScreen::instance.get()) popup->Play();
}

void TutorialMap::ScreenUpgrade() {
    if (LoadData* list = LoadData::list.get()) list->ScreenUpgrade();
}

// For step 2 the whole tutorial object is hidden first, then its panel is switched off too, so it
// would not reappear with the object. A negative step turns into a huge index and fails the size
// test.
void TutorialMap::endLevelStep(int step) {
    if (step == 2) FinishTutorial("TutorialMap2");
    if (static_cast<std::size_t>(step) < Tutorial.size())
        if (eng::GameObject* panel = Tutorial[static_cast<std::size_t>(step)].get()) panel->setActive(false);
}

// A number with no panel, such as 12 among ten, shows nothing and hides them all.
void TutorialMap::ActiveStep(int number) {
    if (number >= 0 && static_cast<std::size_t>(number) < Tutorial.size())
        if (eng::GameObject* panel = Tutorial[static_cast<std::size_t>(number)].get()) panel->setActive(true);
    for (std::size_t i = 0; i < Tutorial.size(); ++i)
        if (eng::GameObject* panel = Tutorial[i].get(); panel && static_cast<int>(i) != number) panel->setActive(false);
}

void TutorialMap::TutorialBoost(int typeBoost) {
    if (typeBoost < 1 || typeBoost > 3) return;
    // The argument counts from 1 and the enum from 0, so 3 selects the boost of value 2. A slot
    // not yet published is passed over.
    if (BoostSlot* slot = BoostSlot::published(static_cast<BoostSlot::Boost>(typeBoost - 1))) slot->ClickUsed();
}

void TutorialMap::FinishTutorial(const std::string& style) {
    plat::SettingsStore::current().setInt(style, 1);
    plat::Log::info("string=" + style);
    isTutorialMap = false;
    // Takes every step panel off the screen with it, unlike FinishTutorialBoost.
    gameObject()->setActive(false);
}

void TutorialMap::FinishTutorialBoost(const std::string& style) {
    plat::SettingsStore::current().setInt(style, 1);
    // The object stays active, so a later SetStep can show its panel and raise the flag again.
    isTutorialMap = false;
}

bool TutorialMap::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<TutorialMap> table{{"SetStep", &TutorialMap::SetStep},
                                                     {"ActiveStep", &TutorialMap::ActiveStep},
                                                     {"TutorialBoost", &TutorialMap::TutorialBoost},
                                                     {"FinishTutorial", &TutorialMap::FinishTutorial},
                                                     {"FinishTutorialBoost", &TutorialMap::FinishTutorialBoost},
                                                     {"ClickPlay", &TutorialMap::ClickPlay},
                                                     {"ScreenUpgrade", &TutorialMap::ScreenUpgrade}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void TutorialMap::remapRefs(eng::RefRemap& r) {
    for (auto& panel : Tutorial) r(panel);
}
