// Pointer routing (hit test, nearest handler, click, drag and drop, hover) and the keys of this frame.
#include "engine/Input.h"

#include <algorithm>

#include "engine/ComponentScope.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/UiLayout.h"

namespace eng {
namespace {

// Turns the pointer and key input queued for a frame into handler calls. processQueued passes the
// raw events in queue order to down, move or up, which raycast the point, walk up the parents to
// find target objects and deliver to the handlers there. down fixes the targets of a press, move
// may turn the press into a drag, and up ends it and clears them. Handlers can destroy objects, so
// targets are held as Ref and read again before a delivery.
template <class H>
bool handles(const GameObject* o) {
    for (const auto& c : o->components())
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The object itself or its nearest ancestor with a shown, enabled handler of this kind.
template <class... H>
GameObject* handlerFor(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        if ((handles<H>(o) || ...)) return o;
    return nullptr;
}

// Every handler of this kind on the object; handlers hidden or destroyed by an earlier one are skipped.
template <class H, class Fn>
void deliver(GameObject* o, const Fn& fn) {
    if (!o || !o->activeInHierarchy()) return;
    // Weak handles are collected before the first call, because a handler may add or destroy
    // components and so change the list being walked.
    std::vector<Ref<Component>> targets;
    for (const auto& c : o->components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (const auto& r : targets)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) {
            ComponentScope scope(c);
            fn(*dynamic_cast<H*>(c));
        }
}

}  // namespace

bool Input::keyDown(Key key) const {
    auto i = static_cast<std::size_t>(key);
    // Key::Count equals the size of the bitset, so it is out of range, and test() would throw on
    // it.
    return i < keys_.size() && keys_.test(i);
}

GameObject* Input::raycast(Vec2 screen) const {
    Graphic* g = UiLayout::topmostHit(engine_, screen, Camera::mainView());
    return g ? g->gameObject() : nullptr;
}

void Input::processQueued() {
    keys_.reset();
    for (Key k : queuedKeys_)
        if (auto i = static_cast<std::size_t>(k); i < keys_.size()) keys_.set(i);
    queuedKeys_.clear();
    // The queue is taken out before handlers run, so an event that a handler queues waits for the
    // next call instead of growing the list being walked.
    auto events = std::move(queue_);
    queue_.clear();
    for (const Raw& e : events) {
        switch (e.kind) {
            case Raw::Down: down(e.position); break;
            case Raw::Move: move(e.position); break;
            case Raw::Up: up(e.position); break;
        }
    }
}

PointerEvent Input::event(GameObject* hit) const {
    PointerEvent e;
    e.position = position_;
    e.pressPosition = pressPosition_;
    e.delta = delta_;
    e.hit = hit;
    e.pressed = pressed_.get();
    e.dragged = dragging_ ? dragTarget_.get() : nullptr;
    return e;
}

void Input::setHover(GameObject* hit, const PointerEvent& e) {
    std::vector<GameObject*> next;
    for (GameObject* o = hit; o; o = o->parent()) next.push_back(o);
    // The old and new chains are compared, so shared ancestors get neither call: going from one
    // button to another in the same panel, the first gets exit, the second enter and the panel
    // nothing.
    std::vector<Ref<GameObject>> old = std::move(hovered_);
    hovered_.assign(next.begin(), next.end());
    auto in = [](const auto& list, const GameObject* o) {
        return std::any_of(list.begin(), list.end(), [&](const auto& x) { return x == o; });
    };
    for (const auto& r : old)
        if (GameObject* o = r.get(); o && !in(next, o))
            deliver<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.onPointerExit(e); });
    for (const auto& r : hovered_)
        if (GameObject* o = r.get(); o && !in(old, o))
            deliver<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.onPointerEnter(e); });
}

void Input::down(Vec2 p) {
    if (held_) up(position_);  // a lost release: finish the old press first
    delta_ = p - position_;
    position_ = pressPosition_ = p;
    held_ = true;
    dragging_ = false;
    clickable_ = true;
    Ref<GameObject> hit(raycast(p));
    // The targets are chosen once per press; later moves do not change who gets the up or the
    // drag.
    downTarget_ = handlerFor<PointerDownHandler>(hit.get());
    upTarget_ = handlerFor<PointerUpHandler>(hit.get());
    clickTarget_ = handlerFor<PointerClickHandler>(hit.get());
    dragTarget_ = handlerFor<BeginDragHandler, DragHandler, EndDragHandler>(hit.get());
    pressed_ = downTarget_ ? downTarget_ : clickTarget_;
    setHover(hit.get(), event(hit.get()));
    deliver<PointerDownHandler>(downTarget_.get(), [&](PointerDownHandler& h) { h.onPointerDown(event(hit.get())); });
}

void Input::move(Vec2 p) {
    delta_ = p - position_;
    position_ = p;
    if (!held_) return;
    Ref<GameObject> hit(raycast(p));
    setHover(hit.get(), event(hit.get()));
    // With a threshold of 10, a press at (0, 0) moved to (6, 8) has length 10 and starts the drag.
    // The click is then lost even if the pointer comes back, and the same move also sends the
    // first onDrag below.
    if (!dragging_ && dragTarget_ && (p - pressPosition_).length() >= dragThreshold) {
        dragging_ = true;
        clickable_ = false;
        deliver<BeginDragHandler>(dragTarget_.get(), [&](BeginDragHandler& h) { h.onBeginDrag(event(hit.get())); });
    }
    if (dragging_) deliver<DragHandler>(dragTarget_.get(), [&](DragHandler& h) { h.onDrag(event(hit.get())); });
}

void Input::up(Vec2 p) {
    // A release at a new position is played as a move first, so it can still begin a drag or
    // update the hover before the press ends.
    if (!(p == position_)) move(p);
    else delta_ = {};
    if (!held_) return;
    Ref<GameObject> hit(raycast(p));
    // What is under the pointer at the moment of release decides the click and the drop.
    bool click = clickable_ && clickTarget_ && handlerFor<PointerClickHandler>(hit.get()) == clickTarget_.get();
    // Chosen before the up handlers run, so what they show or hide cannot redirect the drop.
    Ref<GameObject> drop(dragging_ && dragTarget_ ? handlerFor<DropHandler>(hit.get()) : nullptr);

    deliver<PointerUpHandler>(upTarget_.get(), [&](PointerUpHandler& h) { h.onPointerUp(event(hit.get())); });
    if (click)
        deliver<PointerClickHandler>(clickTarget_.get(),
                                     [&](PointerClickHandler& h) { h.onPointerClick(event(hit.get())); });
    deliver<DropHandler>(drop.get(), [&](DropHandler& h) { h.onDrop(event(hit.get())); });
    if (dragging_) deliver<EndDragHandler>(dragTarget_.get(), [&](EndDragHandler& h) { h.onEndDrag(event(hit.get())); });

    // Cleared before the last hover change, so the exit events report no pressed or dragged
    // object.
    held_ = dragging_ = clickable_ = false;
    pressed_ = downTarget_ = upTarget_ = clickTarget_ = dragTarget_ = Ref<GameObject>();
    setHover(nullptr, event(nullptr));
}

}  // namespace eng
