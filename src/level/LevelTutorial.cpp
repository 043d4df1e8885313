// Whether a kitchen tutorial is still to be shown.
#include "level/LevelTutorial.h"

#include "platform/SettingsStore.h"

bool LevelTutorial::HasTutorial(std::string_view key) { return !plat::SettingsStore::current().hasKey(key); }
