// An orthographic camera looking along +z: converts between screen and world positions; the main camera look-up.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Screen.h"

namespace eng {

class Camera : public Behaviour<Camera> {
public:
    // Half the screen's height in world units; the default shows a screen canvas exactly (1080 units = 10.8).
    static constexpr float kDefaultSize = Screen::height * 0.01f / 2;

    float orthographicSize = kDefaultSize;

    // A camera's placement, also used when a scene has no camera (at (0, 0, -10) with the default size).
    struct View {
        Vec3 position{0, 0, -10};
        float orthographicSize = kDefaultSize;

        // Screen units per world unit.
        float pixelsPerUnit() const;
        // z of the screen point is the distance in front of the camera; the world z is the camera's plus it.
        Vec3 screenToWorld(Vec3 screen) const;
        // z of the result is the distance in front of the camera.
        Vec3 worldToScreen(Vec3 world) const;
    };

    View view() const;
    Vec3 screenToWorld(Vec3 screen) const { return view().screenToWorld(screen); }
    Vec3 worldToScreen(Vec3 world) const { return view().worldToScreen(world); }

    // The first shown camera in hierarchy order tagged "MainCamera", else the first shown camera; nullptr when
    // there is none. Picks from the engine's list of shown cameras: no scene walk, no allocation.
    static Camera* main();
    // The main camera's view, or the default view without one.
    static View mainView();

protected:
    // A shown camera is on the engine's list.
    void onEnable() final;
    void onDisable() final;
};

}  // namespace eng
