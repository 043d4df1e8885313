// Object hierarchy, activation propagation and look-ups below an object.
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/ComponentScope.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "platform/Log.h"

namespace eng {

// Keeps the object tree and carries activation down through it. Parents and scenes own their
// objects, which point back up through parent_; scene_ is set on roots only, so scene() climbs to
// the root for it. A change of parent goes through detach, which takes the subtree's per-frame
// calls out of the engine, and ends in refreshActivation, where the components catch up. The
// look-ups below an object skip destroyed objects but not hidden ones.
GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    // Worked out on each call: one hidden or destroyed ancestor is enough to hide everything below
    // it.
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->destroyed_) return false;
    return true;
}

// Children keep their own activeSelf_, so showing a parent again does not show a child that was
// hidden by itself.
void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActivation();
}

void GameObject::refreshActivation() {
    // Goes by index with a fresh count, since a hook may attach further components.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
    if (children_.empty()) return;
    // Over a snapshot: a child's hook may move, reparent or destroy its siblings. One shared stack serves every
    // level of the walk, so that showing and hiding allocate nothing once it has grown.
    static std::vector<GameObject*> stack;
    // Each call works on its own part from base to end. With three children the first level holds
    // 0 to 2 and a child's call starts at 3, then cuts back to 3. Entries are read by index
    // because a nested push may move the storage.
    const std::size_t base = stack.size();
    for (const auto& c : children_) stack.push_back(c.get());
    const std::size_t end = stack.size();
    for (std::size_t i = base; i < end; ++i) {
        GameObject* c = stack[i];
        // A child that left (destroyed objects stay in memory until the frame ends) got its hooks where it went.
        if (c->parent_ == this && !c->destroyed_) c->refreshActivation();
    }
    stack.resize(base);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

bool GameObject::isLive() const {
    const Scene* s = scene();
    return s && s->isLive() && !destroyed_;
}

GameObject* GameObject::addChild(std::unique_ptr<GameObject> child) {
    if (!child) return nullptr;
    GameObject* raw = child.get();
    raw->parent_ = this;
    raw->scene_ = nullptr;
    children_.push_back(std::move(child));
    // Comes last, so the hooks already see the new parent.
    raw->refreshActivation();
    return raw;
}

GameObject* GameObject::createChild(std::string name) { return addChild(make(std::move(name))); }

// Needs a parent or a scene, as scene_ is read unchecked for a root; setParent and destroyNow test
// this first. The result is the sole owner of the object.
std::unique_ptr<GameObject> GameObject::detach() {
    // Its per-frame calls leave with it; they join again, in their new place, as its hooks are refreshed.
    if (updating_ > 0) Engine::get().unlistUpdates(this);
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ && (parent || scene_)) return;
    // A tree placed below itself would be its own owner and hang in no scene.
    if (parent == this || (parent && parent->isChildOf(this))) {
        plat::Log::warningf("Cannot put '{}' under its own child", name_);
        return;
    }
    // Read now, because detach clears scene_ and parent_, on which the world values below depend
    // too.
    Scene* home = parent ? parent->scene() : scene();
    if (!parent && !home) return;  // a detached root stays where it is
    Vec3 worldPos = transform_.position();
    float worldRot = transform_.rotationZ();
    Vec3 worldScale = transform_.lossyScale();
    std::unique_ptr<GameObject> self;
    if (parent_ || scene_) self = detach();
    else return;  // only the owner of a detached root can move it
    // Linked by hand rather than through addChild, so the hooks run only after the transform has
    // been corrected.
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        scene_ = home;
        home->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_.setPosition(worldPos);
        transform_.setRotationZ(worldRot);
        Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3::one();
        // World scale 6 under a parent scale of 2 gives local 3. On an axis where the parent's
        // scale is 0, the world value is kept instead of dividing.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        transform_.localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    refreshActivation();
}

int GameObject::siblingIndex() const {
    const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    int from = siblingIndex();
    // In a list of four, 9 becomes 3 and -1 becomes 0.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    if (updating_ > 0) Engine::get().unlistUpdates(this);
    auto self = std::move((*list)[from]);
    list->erase(list->begin() + from);
    // The index counts after the removal: moving A to 2 in A B C D leaves B C D, then gives B C A
    // D.
    list->insert(list->begin() + to, std::move(self));
    if (isLive()) Engine::get().relistUpdates(this);
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        // Takes the first child of that name and does not come back to try a later one if the rest
        // of the path fails.
        for (const auto& c : at->children_)
            if (c->name_ == part && !c->destroyed_) {
                next = c.get();
                break;
            }
        at = next;
    }
    // An empty path never leaves this object and gives null.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

// Depth first: a match deep inside the first child wins over a direct second child.
GameObject* GameObject::findDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == name) return c.get();
        if (GameObject* d = c->findDescendant(name)) return d;
    }
    return nullptr;
}

Component* GameObject::attachComponent(std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    // The owner and the list entry are set by now, so hooks can already use the object.
    raw->refresh();
    return raw;
}

bool GameObject::sendMessage(std::string_view method, const Arg& arg) {
    if (!activeInHierarchy()) return false;
    bool handled = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed()) continue;
        ComponentScope scope(c);
        // A component that handles the message does not stop it; the rest still get it.
        if (c->call(method, arg)) handled = true;
    }
    return handled;
}

}  // namespace eng
