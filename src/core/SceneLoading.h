// The one scene change behind the loading overlay, shared by every component that leaves its scene that way.
#pragma once

#include "engine/Sequence.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

class SceneLoading {
public:
    // Whether the caller sets the overlay's progress duration to 5 s first (it has no visible effect).
    enum class TimeLoad { Keep, Set5 };

    // Starts the load sequence on the caller, then puts the "Loading" overlay under `parent` and plays its
    // entrance. The load does not depend on the overlay: a missing template still changes the scene.
    static void loadingDay(eng::Component& caller, eng::GameObject* parent, int timeAnimation, int nextScene,
                           TimeLoad timeLoad = TimeLoad::Keep);

    // Waits `time` seconds of game time, then loads the scene by build index in the background and polls the
    // load once a frame until it is done. It belongs to the caller and ends with it.
    static eng::Sequence LoadNewScene(int time, int idScene);
};
