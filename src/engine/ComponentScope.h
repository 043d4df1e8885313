// The component whose code runs right now, so that what it starts (a tween) can belong to it.
#pragma once

namespace eng {

class Component;

// Marks a component as running for the life of the scope; scopes nest (a hook that calls into another
// component's hook) and the innermost one is current.
class ComponentScope {
public:
    explicit ComponentScope(Component* running) : previous_(current_) { current_ = running; }
    ~ComponentScope() { current_ = previous_; }
    ComponentScope(const ComponentScope&) = delete;
    ComponentScope& operator=(const ComponentScope&) = delete;

    // Null outside every hook (a test, the start-up, a scene builder).
    static Component* current() { return current_; }

private:
    static inline Component* current_ = nullptr;
    Component* previous_;
};

}  // namespace eng
