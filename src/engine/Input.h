// The pointer and keyboard: raw events queued by a front end or a test, routed to handlers in the input phase.
#pragma once

#include <bitset>
#include <vector>

#include "engine/Key.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

namespace eng {

class Engine;
class GameObject;

// One pointer with touch behaviour: it hovers only while it is down. An event goes to the topmost hit object
// (see UiLayout::drawList) and from there to the nearest ancestor (itself included) with a handler for it; every
// shown, enabled handler component on that object receives it. Up goes to the handler above the object that was
// pressed; click needs down and up on the same click handler and no drag; a drag begins once the pointer has
// moved dragThreshold units from where it went down, on the nearest drag handler above the pressed object.
// On release: up, click, then (after a drag) drop on the nearest drop handler under the pointer, then drag end.
// Enter and exit go to each object that the pointer comes onto or leaves, innermost first.
class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Raw events in screen units, handled in the next frame step's input phase.
    void queuePointerDown(Vec2 screen) { queue_.push_back({Raw::Down, screen}); }
    void queuePointerMove(Vec2 screen) { queue_.push_back({Raw::Move, screen}); }
    void queuePointerUp(Vec2 screen) { queue_.push_back({Raw::Up, screen}); }
    void queueKeyDown(Key key) { queuedKeys_.push_back(key); }

    // Whether the key was pressed in this frame.
    bool keyDown(Key key) const;
    Vec2 pointerPosition() const { return position_; }
    bool pointerHeld() const { return held_; }
    bool dragging() const { return dragging_; }

    // Screen units (canvas units of a screen canvas).
    float dragThreshold = 10;

    // The topmost object with a graphic that takes hits at a screen point.
    GameObject* raycast(Vec2 screen) const;

    // The frame step's input phase.
    void processQueued();

private:
    struct Raw {
        enum Kind { Down, Move, Up } kind;
        Vec2 position;
    };

    void down(Vec2 p);
    void move(Vec2 p);
    void up(Vec2 p);
    void setHover(GameObject* hit, const PointerEvent& e);
    PointerEvent event(GameObject* hit) const;

    Engine& engine_;
    std::vector<Raw> queue_;
    std::vector<Key> queuedKeys_;
    std::bitset<static_cast<std::size_t>(Key::Count)> keys_;

    Vec2 position_;
    Vec2 pressPosition_;
    Vec2 delta_;
    bool held_ = false;
    bool dragging_ = false;
    bool clickable_ = false;
    std::vector<Ref<GameObject>> hovered_;  // the hovered object and its ancestors, innermost first
    Ref<GameObject> pressed_;               // the object reported as pressed
    Ref<GameObject> downTarget_, upTarget_, clickTarget_, dragTarget_;
};

}  // namespace eng
