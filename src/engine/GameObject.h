// A scene object: name, tag, active flag, transform, components and an ordered list of children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace eng {

class Scene;

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A detached object, as template and scene builders make them; hooks run once it joins a running scene.
    static std::unique_ptr<GameObject> make(std::string name) { return std::make_unique<GameObject>(std::move(name)); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Showing a shown object does nothing; hiding runs deactivation, showing again runs activation.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    GameObject* root();
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    GameObject* addChild(std::unique_ptr<GameObject> child);
    GameObject* createChild(std::string name);
    // Moves the object under another parent (nullptr: a root of its scene).
    void setParent(GameObject* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    bool isChildOf(const GameObject* ancestor) const;
    // A child by name, or by a path of names ("ava/avaImage"); hidden children included.
    GameObject* find(std::string_view path) const;
    // The first descendant with this name, depth first; hidden ones included.
    GameObject* findDescendant(std::string_view name) const;

    // Components.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attachComponent(std::move(c));
        return raw;
    }
    Component* attachComponent(std::unique_ptr<Component> c);
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    // On this object or its nearest ancestor that has one.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Sends a method call by name to every component of this object; true when one handled it.
    bool sendMessage(std::string_view method, const Arg& arg = {});

    Scene* scene() const;
    // Part of a scene whose objects are running (hooks are live).
    bool isLive() const;
    bool destroyed() const { return destroyed_; }
    std::weak_ptr<char> lifeToken() const { return life_.weak(); }

private:
    friend class Engine;
    friend class Scene;

    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        for (const auto& ch : children_) ch->collect<T>(out, includeInactive);
    }

    // Runs the activation or deactivation hooks of this subtree to match its state.
    void refreshActivation();
    std::unique_ptr<GameObject> detach();

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyed_ = false;
    Transform transform_{this};
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_;
    int updating_ = 0;  // components of this subtree in the engine's per-frame calls
};

}  // namespace eng
