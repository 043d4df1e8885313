// The base of every behaviour attached to an object: lifecycle hooks, named methods, delayed calls, sequences.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Arg.h"
#include "engine/Ref.h"

namespace eng {

class GameObject;
class Transform;
class RefRemap;
class Sequence;

class Component {
public:
    Component() = default;
    // A copy keeps the field values; its engine state starts fresh.
    Component(const Component& o) : enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, and its object is active in the hierarchy of a running scene.
    bool isActiveAndEnabled() const { return active_; }
    bool destroyed() const { return destroyed_; }
    std::weak_ptr<char> lifeToken() const { return life_.weak(); }

    // Public operations by name (buttons, messages, delayed calls). Override with a MethodTable.
    virtual bool call(std::string_view method, const Arg& arg = {});

    // Delayed and repeating calls by method name, on scaled time.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float interval);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking(std::string_view method) const;

    // Timed sequences owned by this component; its first part runs inside the call.
    void startSequence(Sequence sequence);
    void stopAllSequences();

    // Copying support for live copies and templates.
    virtual std::unique_ptr<Component> clone() const = 0;
    // Points references at the copy's objects; override when the component holds references.
    virtual void remapRefs(RefRemap&) {}

protected:
    // Lifecycle hooks, called by the engine.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // Only components that override it get per-frame calls (the base marks its component as not needing them).
    virtual void update() { noUpdate_ = true; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

public:
    virtual void onApplicationPause(bool) {}
    virtual void onApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;

    // Brings the hooks in line with whether the component should now be live.
    void refresh();
    void runStart();
    void runUpdate();
    void runDestroy();

    GameObject* owner_ = nullptr;
    LifeToken life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool active_ = false;  // onEnable ran without a matching onDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool ownsSequences_ = false;
    bool noUpdate_ = false;
    // Place in the engine's list of per-frame calls, kept in hierarchy order.
    bool inUpdates_ = false;
    Component* prevUpdate_ = nullptr;
    Component* nextUpdate_ = nullptr;
};

}  // namespace eng

// Every component class derives through Behaviour, so it comes with the base.
#include "engine/Behaviour.h"
