// The move from world map 2 back to world map 1.
#include "map/TeleportWorldBack.h"

#include "engine/Engine.h"
#include "engine/MethodTable.h"

void TeleportWorldBack::NextScene() { eng::Engine::get().scenes().load("SceneMap"); }

bool TeleportWorldBack::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<TeleportWorldBack> table{{"NextScene", &TeleportWorldBack::NextScene}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
