// The move from world map 1 to world map 2.
#include "map/TeleportWorld.h"

#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "platform/Log.h"

// Loads the scene "Map2" as soon as the map button calls NextScene by name, then logs the move;
// nothing is saved here beforehand.
void TeleportWorld::NextScene() {
    eng::Engine::get().scenes().load("Map2");
    plat::Log::info("Teleport to Map2");
}

bool TeleportWorld::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<TeleportWorld> table{{"NextScene", &TeleportWorld::NextScene}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
