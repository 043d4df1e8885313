// A loaded scene: its name and build index and the root objects it owns.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Running scenes call their objects' hooks; a scene being built does not yet.
    bool isLive() const { return live_; }

    GameObject* createRoot(std::string name);
    GameObject* addRoot(std::unique_ptr<GameObject> object);
    std::size_t rootCount() const { return roots_.size(); }
    GameObject* root(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }

private:
    friend class Engine;
    friend class GameObject;

    std::string name_;
    int buildIndex_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
