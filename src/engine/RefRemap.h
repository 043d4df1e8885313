// Points the references of a copied tree's components at the copy's own objects and components.
#pragma once

#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace eng {

// Redirects references by looking up their old targets in two maps from originals to copies. The
// pairs must be added before references are passed in. A target without a pair leaves its
// reference unchanged, so links out of the copied tree survive.
class RefRemap {
public:
    void addObject(const GameObject* from, GameObject* to) { objects_[from] = to; }
    void addComponent(const Component* from, Component* to) { components_[from] = to; }

    template <class T>
    void operator()(Ref<T>& ref) const {
        if constexpr (std::is_base_of_v<Component, T>) {
            auto it = components_.find(ref.address());
            // The map holds plain Component pointers; a copy that is not a T leaves the reference
            // empty.
            if (it != components_.end()) ref = Ref<T>(dynamic_cast<T*>(it->second));
        } else {
            auto it = objects_.find(ref.address());
            if (it != objects_.end()) ref = Ref<T>(it->second);
        }
    }
    template <class T>
    void operator()(std::vector<Ref<T>>& refs) const {
        for (auto& r : refs) (*this)(r);
    }

private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace eng
