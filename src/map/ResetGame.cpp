// The developer reset.
#include "map/ResetGame.h"

#include "engine/MethodTable.h"
#include "platform/SettingsStore.h"

// Deletes all keys of the current settings store when called by name; values already loaded into
// memory are not touched here.
void ResetGame::ReSetgame() { plat::SettingsStore::current().deleteAll(); }

bool ResetGame::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<ResetGame> table{{"ReSetgame", &ResetGame::ReSetgame}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
