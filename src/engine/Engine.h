// The running game world: scenes and their objects, the frame step, time, random, timers and tweens.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Prefab.h"
#include "engine/RefRemap.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Scheduler.h"
#include "engine/SequenceRunner.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace eng {

class Camera;

class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the game code runs in (one at a time).
    static Engine& get();
    static bool exists();

    Time& time() { return time_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    SequenceRunner& sequences() { return sequences_; }
    TweenManager& tweens() { return tweens_; }
    SceneManager& scenes() { return sceneManager_; }
    Audio& audio() { return audio_; }
    Resources& resources() { return resources_; }
    Input& input() { return input_; }

    // One frame: input, first runs, per-frame calls, delayed calls, sequences, tweens, destruction, scene change,
    // then the audio hand-over.
    void step(float realDt);

    // Scenes.
    Scene& activeScene() { return *active_; }
    const std::string& activeSceneName() const { return active_->name(); }
    Scene& persistentScene() { return *persistent_; }
    // Builds a scene from the build table at once (start-up, tests).
    void loadSceneNow(int buildIndex);
    void dontDestroyOnLoad(GameObject* object);

    // Objects.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    GameObject* instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    GameObject* instantiate(const Prefab& prefab, Vec3 worldPosition, GameObject* parent = nullptr);
    // A live copy: field values kept, references inside the copied tree pointing at the copy.
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Takes effect at the end of the frame (or after the delay, on scaled time).
    void destroy(GameObject* object, float delay = 0);
    void destroy(Component* component);
    void destroyImmediate(GameObject* object);

    // Look-ups over the loaded scenes, in hierarchy order.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const {
        T* found = nullptr;
        forEachActiveComponent([&](Component* c) {
            if (!found && c->isActiveAndEnabled()) found = dynamic_cast<T*>(c);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        forEachActiveComponent([&](Component* c) {
            if (auto t = dynamic_cast<T*>(c); t && c->isActiveAndEnabled()) out.push_back(t);
            return true;
        });
        return out;
    }

    // Application notices, sent to every live component; the settings store then commits.
    void applicationPause(bool paused);
    void applicationQuit();

    void queueStart(Component* c);

    // The per-frame calls, kept between frames in hierarchy order: a component joins them once it has started
    // while shown, and leaves them when hidden, destroyed, or found to have no per-frame call.
    std::size_t updatingCount() const { return updatingCount_; }
    void syncUpdate(Component* c);
    // A subtree about to move takes its per-frame calls out; after a move that runs no hooks they go back in.
    void unlistUpdates(GameObject* subtree);
    void relistUpdates(GameObject* subtree);

    // The shown cameras, in the order they were shown: a camera joins on activation and leaves on deactivation
    // or destruction, so camera look-ups walk no scene.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void listCamera(Camera* camera);
    void unlistCamera(Camera* camera);

private:
    // The active scene first, then the objects kept across scene loads: the order of every look-up.
    std::array<Scene*, 2> loadedScenes() const { return {active_.get(), persistent_.get()}; }
    void forEachActiveComponent(const std::function<bool(Component*)>& fn) const;
    void notifyLive(const std::function<void(Component*)>& hook);
    void runStarts();
    void runUpdates();
    void runDestruction();
    bool destructionPending() const { return !destroyQueue_.empty() || !componentDestroyQueue_.empty(); }
    void runSceneChange();
    void replaceScene(int buildIndex);
    void destroyNow(GameObject* object);
    void tearDown(GameObject* object);
    GameObject* adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    std::unique_ptr<GameObject> cloneTree(const GameObject& original, RefRemap& remap,
                                          std::vector<Component*>& copies) const;

    Time time_;
    Random random_;
    Scheduler scheduler_{time_};
    SequenceRunner sequences_{time_};
    TweenManager tweens_{time_};
    SceneManager sceneManager_;
    Audio audio_;
    Resources resources_{*this};
    Input input_{*this};

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Ref<Component>> pendingStarts_;
    Component* listedBefore(const Component* c) const;
    static Component* lastListed(const GameObject* subtree);
    void linkUpdate(Component* c);
    void unlinkUpdate(Component* c);
    Component* firstUpdate_ = nullptr;
    Component* lastUpdate_ = nullptr;
    std::size_t updatingCount_ = 0;
    std::vector<Component*> updateList_;  // this frame's calls
    std::vector<Camera*> cameras_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };
    std::vector<DelayedDestroy> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<std::unique_ptr<Scene>> retired_;  // replaced scenes, freed at the end of the frame
    Engine* previous_ = nullptr;
    bool stepping_ = false;
};

}  // namespace eng
