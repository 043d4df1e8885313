// The frame step, object creation and destruction, scene replacement and world look-ups.
#include "engine/Engine.h"

#include <algorithm>
#include <array>

#include "engine/ComponentScope.h"
#include "engine/RefRemap.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace eng {
namespace {
// Runs the world one frame at a time and owns the objects in it. Objects enter through adopt or a
// scene's build function, and components that have started while shown are threaded on a linked
// list in hierarchy order, which runUpdates copies and calls. Destruction has two halves: tearDown
// runs the hooks, then the memory waits in a graveyard or with a retired scene until later in the
// frame, so pointers held meanwhile stay valid. g_current names the engine made last, and its
// destructor puts the previous one back.
Engine* g_current = nullptr;

// The result says whether to carry on: false ends the whole walk, while a hidden or destroyed
// object gives true, so only its own subtree is left out.
template <class Fn>
bool walkActive(GameObject* o, const Fn& fn) {
    if (!o->activeSelf() || o->destroyed()) return true;
    if (!fn(o)) return false;
    // The count is read anew on each pass and no iterator is held, so fn may change the child
    // list.
    for (std::size_t i = 0; i < o->childCount(); ++i)
        if (!walkActive(o->child(i), fn)) return false;
    return true;
}

// Walks the active objects of the scenes in hierarchy order until fn returns false.
template <class Fn>
void walkActive(const std::array<Scene*, 2>& scenes, const Fn& fn) {
    for (Scene* s : scenes)
        for (std::size_t i = 0; i < s->rootCount(); ++i)
            if (!walkActive(s->root(i), fn)) return;
}

// The first active object along a path of names below an active object; every same-named child is tried.
GameObject* findActivePath(const GameObject* at, std::string_view path) {
    // For "a/b/c" part is "a" and rest is "b/c". Without a slash, substr takes the whole path and
    // this is the last step.
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (std::size_t i = 0; i < at->childCount(); ++i) {
        GameObject* c = at->child(i);
        if (c->name() != part || !c->activeSelf() || c->destroyed()) continue;
        if (slash == std::string_view::npos) return c;
        // A dead end below this child does not end the search; the next sibling of the same name
        // is tried.
        if (GameObject* found = findActivePath(c, rest)) return found;
    }
    return nullptr;
}
}  // namespace

Engine::Engine(std::uint64_t seed) : random_(seed) {
    // Engines may nest, so the outer one is remembered here. They must be destroyed in reverse
    // order of creation for g_current to come back right.
    previous_ = g_current;
    g_current = this;
    // Neither of these two scenes comes from the build table. Both are live from the start, so
    // objects can be made before a first scene load.
    active_ = std::make_unique<Scene>("", -1);
    active_->live_ = true;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    persistent_->live_ = true;
}

Engine::~Engine() {
    // All hooks run first, while get() still returns this engine and both scenes exist; the memory
    // is freed only afterwards.
    for (Scene* s : loadedScenes())
        for (std::size_t i = 0; i < s->roots_.size(); ++i) tearDown(s->roots_[i].get());
    graveyard_.clear();
    componentGraveyard_.clear();
    active_.reset();
    persistent_.reset();
    retired_.clear();
    g_current = previous_;
}

// Needs a living engine, as the pointer is not checked; exists() tells beforehand.
Engine& Engine::get() { return *g_current; }
bool Engine::exists() { return g_current != nullptr; }

// Starts come before updates, so a component that starts here can already be in the list
// runUpdates copies. The scene change follows the destruction phase, so objects due in this frame
// go before a new scene is built.
void Engine::step(float realDt) {
    // Destruction asked for between frames (by a test, or the start-up) takes effect before this frame runs.
    if (destructionPending()) runDestruction();
    stepping_ = true;
    time_.advance(realDt);
    sceneManager_.frame_ = time_.frameCount;
    input_.processQueued();
    runStarts();
    runUpdates();
    scheduler_.runDue();
    sequences_.resumeDue();
    tweens_.advance();
    runDestruction();
    runSceneChange();
    // What the new scene's wakes destroyed goes before its first runs.
    if (destructionPending()) runDestruction();
    audio_.endFrame(time_.unscaledDeltaTime);
    stepping_ = false;
    // A scene replaced between frames also stays in memory until this point of the next frame.
    retired_.clear();
}

void Engine::queueStart(Component* c) { pendingStarts_.push_back(Ref<Component>(c)); }

void Engine::runStarts() {
    // The list is taken out before the loop, so a start queued by a running start waits for the
    // next frame instead of growing the vector being walked.
    auto list = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& r : list) {
        Component* c = r.get();
        if (!c) continue;
        // Cleared even when the start does not run, which leaves a hidden component free to be
        // queued again.
        c->startQueued_ = false;
        if (c->started_ || c->destroyed_) continue;
        // A component hidden before its first frame waits until it is shown again.
        if (c->isActiveAndEnabled()) c->runStart();
    }
}

void Engine::runUpdates() {
    // Over a copy: calls change the list. One hidden or destroyed meanwhile is skipped; one that joins waits for
    // the next frame. Components stay in memory until the destruction phase, so the copy never dangles.
    updateList_.clear();
    for (Component* c = firstUpdate_; c; c = c->nextUpdate_) updateList_.push_back(c);
    for (Component* c : updateList_)
        if (c->inUpdates_) c->runUpdate();
}

// --- the per-frame calls ---------------------------------------------------

// The last listed component of a subtree in hierarchy order: its children's (last first), then its own.
Component* Engine::lastListed(const GameObject* o) {
    // updating_ counts the listed components of the whole subtree, so zero rules it out without a
    // walk.
    if (o->updating_ == 0) return nullptr;
    for (std::size_t i = o->children_.size(); i-- > 0;)
        if (Component* c = lastListed(o->children_[i].get())) return c;
    for (std::size_t k = o->components_.size(); k-- > 0;)
        if (o->components_[k]->inUpdates_) return o->components_[k].get();
    return nullptr;
}

// Walks backwards from c: earlier components of its owner, then the subtrees of earlier siblings,
// then the parent's own components, and so on upwards. If A holds a1 and has children B with b1
// and C with c1, the one before c1 is b1, or a1 when b1 is not listed. Null means c goes first.
// The tree must hang in a scene, since the root step reads scene_.
Component* Engine::listedBefore(const Component* c) const {
    const GameObject* at = c->owner_;
    const auto& own = at->components_;
    std::size_t k = 0;
    while (k < own.size() && own[k].get() != c) ++k;
    while (k-- > 0)
        if (own[k]->inUpdates_) return own[k].get();
    for (;;) {
        const auto& siblings = at->parent_ ? at->parent_->children_ : at->scene_->roots_;
        std::size_t i = 0;
        while (i < siblings.size() && siblings[i].get() != at) ++i;
        while (i-- > 0)
            if (Component* p = lastListed(siblings[i].get())) return p;
        if (!at->parent_) break;
        at = at->parent_;
        for (std::size_t j = at->components_.size(); j-- > 0;)
            if (at->components_[j]->inUpdates_) return at->components_[j].get();
    }
    // The kept objects come after the active scene.
    if (at->scene_ == persistent_.get())
        for (std::size_t i = active_->roots_.size(); i-- > 0;)
            if (Component* p = lastListed(active_->roots_[i].get())) return p;
    return nullptr;
}

// Neighbours come from the tree, not from the order of calls, so components may join in any order
// and the list still follows the hierarchy.
void Engine::linkUpdate(Component* c) {
    Component* before = listedBefore(c);
    Component* after = before ? before->nextUpdate_ : firstUpdate_;
    c->prevUpdate_ = before;
    c->nextUpdate_ = after;
    (before ? before->nextUpdate_ : firstUpdate_) = c;
    (after ? after->prevUpdate_ : lastUpdate_) = c;
    c->inUpdates_ = true;
    ++updatingCount_;
    // Every ancestor counts the component too, which is what lets lastListed and unlistUpdates
    // skip whole subtrees.
    for (GameObject* o = c->owner_; o; o = o->parent_) ++o->updating_;
}

void Engine::unlinkUpdate(Component* c) {
    (c->prevUpdate_ ? c->prevUpdate_->nextUpdate_ : firstUpdate_) = c->nextUpdate_;
    (c->nextUpdate_ ? c->nextUpdate_->prevUpdate_ : lastUpdate_) = c->prevUpdate_;
    c->prevUpdate_ = c->nextUpdate_ = nullptr;
    c->inUpdates_ = false;
    --updatingCount_;
    // Counts come off along the present parents, so this must run before the object is cut from
    // them.
    for (GameObject* o = c->owner_; o; o = o->parent_) --o->updating_;
}

// Brings membership into line with the flags. Calling it again without a change does nothing, so
// it can follow any change of state.
void Engine::syncUpdate(Component* c) {
    const bool want = c->active_ && c->started_ && !c->destroyed_ && !c->noUpdate_;
    if (want && !c->inUpdates_) linkUpdate(c);
    else if (!want && c->inUpdates_) unlinkUpdate(c);
}

// Only the membership goes; active_ and started_ stay as they are, and relistUpdates uses them to
// find the same components again.
void Engine::unlistUpdates(GameObject* o) {
    if (o->updating_ == 0) return;
    for (const auto& c : o->components_)
        if (c->inUpdates_) unlinkUpdate(c.get());
    for (const auto& child : o->children_) unlistUpdates(child.get());
}

// Call it once the subtree is in its final place, because each component looks up its neighbours
// from there.
void Engine::relistUpdates(GameObject* o) {
    for (const auto& c : o->components_)
        if (c->active_ && c->started_) syncUpdate(c.get());
    for (const auto& child : o->children_) relistUpdates(child.get());
}

void Engine::listCamera(Camera* camera) {
    // A camera already listed is not added twice and keeps its place in the order.
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}

void Engine::unlistCamera(Camera* camera) { std::erase(cameras_, camera); }

// Also hands over disabled components of active objects, so callers test isActiveAndEnabled
// themselves. A false from fn ends the walk over both scenes.
void Engine::forEachActiveComponent(const std::function<bool(Component*)>& fn) const {
    walkActive(loadedScenes(), [&](GameObject* o) {
        for (std::size_t k = 0; k < o->components().size(); ++k)
            if (!fn(o->components()[k].get())) return false;
        return true;
    });
}

// --- objects ---------------------------------------------------------------

GameObject* Engine::adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    if (!object) return nullptr;
    // Without a parent the object becomes a root of the active scene. Joining refreshes
    // activation, so hooks may run before this returns.
    return parent ? parent->addChild(std::move(object)) : active_->addRoot(std::move(object));
}

GameObject* Engine::createObject(std::string name, GameObject* parent) {
    return adopt(GameObject::make(std::move(name)), parent);
}

GameObject* Engine::instantiate(const Prefab& prefab, GameObject* parent) {
    if (!prefab) return nullptr;
    auto object = prefab();
    if (!object) return nullptr;
    // Renamed before it joins, so its hooks already see the final name.
    object->setName(object->name() + "(Clone)");
    return adopt(std::move(object), parent);
}

// The position is given in world space and turned into the parent's space. Under an unrotated,
// unscaled parent at (10, 0, 0), world (12, 0, 0) becomes local (2, 0, 0).
GameObject* Engine::instantiate(const Prefab& prefab, Vec3 worldPosition, GameObject* parent) {
    if (!prefab) return nullptr;
    auto object = prefab();
    if (!object) return nullptr;
    object->setName(object->name() + "(Clone)");
    // Placed before it joins the scene, so its wake and activation already see the position.
    object->transform().localPosition =
        parent ? parent->transform().inverseTransformPoint(worldPosition) : worldPosition;
    return adopt(std::move(object), parent);
}

// Sets owner_ and parent_ by hand instead of using attachComponent and addChild, so no activation
// runs on a half-built tree. The remap learns each original and its copy, and copies gathers the
// components for the later pass over their references.
std::unique_ptr<GameObject> Engine::cloneTree(const GameObject& original, RefRemap& remap,
                                              std::vector<Component*>& copies) const {
    auto copy = GameObject::make(original.name());
    copy->tag_ = original.tag_;
    copy->activeSelf_ = original.activeSelf_;
    copy->transform_.copyValuesFrom(original.transform_);
    remap.addObject(&original, copy.get());
    for (const auto& c : original.components_) {
        if (c->destroyed()) continue;
        auto cc = c->clone();
        cc->owner_ = copy.get();
        remap.addComponent(c.get(), cc.get());
        copies.push_back(cc.get());
        copy->components_.push_back(std::move(cc));
    }
    for (const auto& child : original.children_) {
        if (child->destroyed_) continue;
        auto cc = cloneTree(*child, remap, copies);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

GameObject* Engine::instantiate(const GameObject& original, GameObject* parent) {
    RefRemap remap;
    std::vector<Component*> copies;
    auto copy = cloneTree(original, remap, copies);
    // Only now does the whole copy exist; a component may refer to an object that was cloned after
    // it.
    for (Component* c : copies) c->remapRefs(remap);
    copy->setName(original.name() + "(Clone)");
    // As a root the copy takes the original's world position: an original at local (1, 0, 0) under
    // a plain parent at (5, 0, 0) gives (6, 0, 0). With a parent the copied local values stand.
    if (!parent) copy->transform().localPosition = original.transform().position();
    return adopt(std::move(copy), parent);
}

void Engine::destroy(GameObject* object, float delay) {
    if (!object || object->destroyed()) return;
    // At time 10 a delay of 2 is due at 12, and a negative delay counts as zero. Queuing an object
    // twice does no harm, since destroyNow skips a destroyed one.
    destroyQueue_.push_back({Ref<GameObject>(object), time_.time + std::max(0.0f, delay)});
}

void Engine::destroy(Component* component) {
    if (component && !component->destroyed()) componentDestroyQueue_.push_back(Ref<Component>(component));
}

// The hooks run before this returns, but an object taken from the hierarchy stays in memory until
// a destruction phase clears the graveyard.
void Engine::destroyImmediate(GameObject* object) { destroyNow(object); }

void Engine::tearDown(GameObject* object) {
    // Marked before the hooks, so the whole subtree already counts as inactive when they run.
    object->destroyed_ = true;
    for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->runDestroy();
    for (std::size_t i = 0; i < object->children_.size(); ++i) tearDown(object->children_[i].get());
    object->life_.end();
}

void Engine::destroyNow(GameObject* object) {
    if (!object || object->destroyed_) return;
    tearDown(object);
    // A detached tree belongs to whoever holds it, so it only gets its hooks and the mark.
    if (object->parent_ || object->scene_) graveyard_.push_back(object->detach());
}

void Engine::runDestruction() {
    // The small slack keeps rounding from holding back an object that is due right now.
    const double now = time_.time + 1e-9;
    // Hooks of destroyed objects may destroy more; keep going until nothing due is left.
    for (bool again = true; again;) {
        again = false;
        // Collected first, because the hooks run by destroyNow may add to destroyQueue_ and break
        // the iterator.
        std::vector<GameObject*> due;
        for (auto it = destroyQueue_.begin(); it != destroyQueue_.end();) {
            if (!it->object) {
                it = destroyQueue_.erase(it);
            } else if (it->due <= now) {
                due.push_back(it->object.get());
                it = destroyQueue_.erase(it);
            } else {
                ++it;
            }
        }
        for (GameObject* o : due) destroyNow(o);
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& r : components) {
            Component* c = r.get();
            if (!c) continue;
            c->runDestroy();
            // Searched after runDestroy, since the hook may have changed the owner's list.
            auto& list = c->owner_->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                componentGraveyard_.push_back(std::move(*it));
                list.erase(it);
            }
        }
        again = !due.empty() || !components.empty();
    }
    // Nothing is freed between rounds, so a hook in a late round can still reach what an early one
    // destroyed.
    graveyard_.clear();
    componentGraveyard_.clear();
}

// --- scenes ----------------------------------------------------------------

void Engine::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree is kept, even when a child is passed in.
    GameObject* root = object->root();
    if (root->scene_ == persistent_.get() || !root->scene_) return;
    auto owned = root->detach();
    // Moved by hand without an activation refresh, so the per-frame calls that detach took out
    // must be put back below.
    root->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(owned));
    relistUpdates(root);
}

void Engine::loadSceneNow(int buildIndex) {
    replaceScene(buildIndex);
    // Inside a frame the frame's own destruction phase does it (objects of this frame must stay in memory).
    if (!stepping_ && destructionPending()) runDestruction();
}

void Engine::runSceneChange() {
    auto& pending = sceneManager_.pending_;
    // A request for frame 8 stays pending in frame 7 and runs in frame 8.
    if (!pending || pending->notBeforeFrame > time_.frameCount) return;
    auto request = std::move(*pending);
    // Emptied before the replacement, so a load asked for by the new scene's wakes is kept as a
    // request of its own.
    pending.reset();
    replaceScene(request.buildIndex);
    for (auto& op : request.ops) op->done_ = true;
}

void Engine::replaceScene(int buildIndex) {
    const SceneManager::Entry* entry = sceneManager_.entry(buildIndex);
    // Checked before anything is torn down: an unknown index leaves the current scene running.
    if (!entry) {
        plat::Log::errorf("Scene with build index {} is not in the build", buildIndex);
        return;
    }
    for (std::size_t i = 0; i < active_->roots_.size(); ++i) tearDown(active_->roots_[i].get());
    active_->live_ = false;
    // The old roots stay inside their scene and are kept in memory as a whole.
    retired_.push_back(std::move(active_));

    // Active while it is built, so objects the builder makes through the engine land in it; hooks wait until
    // it is live.
    active_ = std::make_unique<Scene>(entry->name, entry->buildIndex);
    if (entry->build) entry->build(*active_);
    active_->live_ = true;
    // Over a copy of the roots: a root that a wake marks to survive scene loads leaves the list meanwhile.
    std::vector<Ref<GameObject>> roots;
    for (const auto& r : active_->roots_) roots.emplace_back(r.get());
    for (const auto& r : roots)
        if (GameObject* o = r.get()) o->refreshActivation();
}

// --- look-ups --------------------------------------------------------------

GameObject* Engine::find(std::string_view path) const {
    // A leading slash is dropped, so "/Menu" equals "Menu" and matches at any depth. Only a path
    // with a further slash is tied to a root object.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::size_t slash = path.find('/');
    GameObject* found = nullptr;
    if (slash != std::string_view::npos) {
        std::string_view rootName = path.substr(0, slash), rest = path.substr(slash + 1);
        for (Scene* s : loadedScenes())
            for (const auto& r : s->roots_) {
                if (r->name() != rootName || !r->activeSelf() || r->destroyed()) continue;
                if (GameObject* o = findActivePath(r.get(), rest)) return o;
            }
        return nullptr;
    }
    walkActive(loadedScenes(), [&](GameObject* o) {
        if (o->name() == path) found = o;
        return found == nullptr;
    });
    return found;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    walkActive(loadedScenes(), [&](GameObject* o) {
        if (o->tag() == tag) found = o;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    walkActive(loadedScenes(), [&](GameObject* o) {
        if (o->tag() == tag) out.push_back(o);
        return true;
    });
    return out;
}

// References are gathered first because a hook may destroy other components. Activity is tested
// only while gathering, so one hidden by an earlier hook still gets the notice.
void Engine::notifyLive(const std::function<void(Component*)>& hook) {
    std::vector<Ref<Component>> live;
    forEachActiveComponent([&](Component* c) {
        if (c->isActiveAndEnabled()) live.emplace_back(c);
        return true;
    });
    for (auto& r : live)
        if (Component* c = r.get()) {
            ComponentScope scope(c);
            hook(c);
        }
}

// The settings store commits after the hooks, which may still write (the exit moment, for one).
void Engine::applicationPause(bool paused) {
    notifyLive([&](Component* c) { c->onApplicationPause(paused); });
    // Only going into the pause commits; the resume reaches the hooks alone.
    if (paused) plat::SettingsStore::current().onApplicationPause();
}

void Engine::applicationQuit() {
    notifyLive([](Component* c) { c->onApplicationQuit(); });
    plat::SettingsStore::current().onApplicationQuit();
}

}  // namespace eng
