// How the shell reaches a level scene's controller: the object tagged "GameController", its won screen
// "GameWin", and its won-flow operation by name.
#pragma once

namespace eng {
class GameObject;
}

class LevelControllerLink {
public:
    // The live level controller's object, or nullptr outside a level.
    static eng::GameObject* object();
    // Whether the level controller's won screen shows.
    static bool wonScreenActive();
    // Continues the won flow (the controller's "GameWin") when the won screen shows; nothing otherwise.
    static void continueWonFlow();
};
