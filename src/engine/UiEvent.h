// A UI event (a button's click, a slider's value change): scene-data bindings first, then run-time listeners.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Binding.h"
#include "engine/RefRemap.h"

namespace eng {

// UiEvent<> has no argument; UiEvent<float> hands its value to listeners and to bindings without a fixed one.
template <class... Value>
class UiEvent {
    static_assert(sizeof...(Value) <= 1, "a bound call takes at most one argument");

public:
    using Listener = std::function<void(Value...)>;

    UiEvent() = default;
    // A copy keeps the bindings, which are data; the listeners were added by code for the original.
    UiEvent(const UiEvent& o) : bindings(o.bindings) {}
    UiEvent& operator=(const UiEvent& o) {
        bindings = o.bindings;
        listeners_.clear();
        return *this;
    }

    std::vector<Binding> bindings;

    void bind(Component* target, std::string method, Arg arg = {}) {
        bindings.push_back({Ref<Component>(target), std::move(method), std::move(arg)});
    }
    void addListener(Listener fn) {
        if (fn) listeners_.push_back(std::move(fn));
    }
    // Removes the run-time listeners; the bindings stay.
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // Handlers may add or remove listeners meanwhile; those take effect from the next call.
    void invoke(Value... value) {
        auto bound = bindings;
        auto listeners = listeners_;
        for (const Binding& b : bound) b.invoke(Arg(value...));
        for (auto& fn : listeners) fn(value...);
    }

    void remapRefs(RefRemap& r) {
        for (Binding& b : bindings) r(b.target);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace eng
