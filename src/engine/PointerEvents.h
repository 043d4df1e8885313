// Pointer event data and the handler interfaces a component implements to receive pointer events.
#pragma once

#include "engine/Math.h"

namespace eng {

class GameObject;

// Valid during the handler call only; positions are in screen units (lower-left origin, y up).
struct PointerEvent {
    Vec2 position;              // where the pointer is now
    Vec2 pressPosition;         // where it went down
    Vec2 delta;                 // moved since the previous pointer event
    GameObject* hit = nullptr;      // the topmost hit object under the pointer, if any
    GameObject* pressed = nullptr;  // the object that took the press (its down or else its click handler)
    GameObject* dragged = nullptr;  // the object being dragged, while a drag runs
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& e) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& e) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& e) = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& e) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& e) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEvent& e) = 0;
};
// Receives the release of a drag over it; e.dragged is the dragged object.
struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void onDrop(const PointerEvent& e) = 0;
};

}  // namespace eng
