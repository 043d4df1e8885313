// The build table of scenes and the requests to load one, at the end of a frame or in the background.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncLoad.h"

namespace eng {

class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    void add(int buildIndex, std::string name, Builder build);
    int indexOf(std::string_view name) const;  // -1 when unknown
    bool has(int buildIndex) const;
    std::size_t sceneCountInBuild() const { return scenes_.size(); }

    // Replaces the loaded scenes at the end of this frame.
    void load(int buildIndex);
    void load(std::string_view name);
    // Replaces them at the end of the next frame at the earliest; the old scene runs on until then. A later
    // load that replaces this one before it is carried out finishes it too, so no caller waits for ever.
    std::shared_ptr<AsyncLoad> loadAsync(int buildIndex);
    std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);

private:
    friend class Engine;
    struct Entry {
        int buildIndex;
        std::string name;
        Builder build;
    };
    struct Request {
        int buildIndex;
        std::int64_t notBeforeFrame;
        std::vector<std::shared_ptr<AsyncLoad>> ops;  // its own and those of the loads it replaced
    };
    const Entry* entry(int buildIndex) const;
    void request(int buildIndex, std::int64_t notBeforeFrame, std::shared_ptr<AsyncLoad> op);

    std::vector<Entry> scenes_;
    std::optional<Request> pending_;
    std::int64_t frame_ = 0;  // kept by the engine
};

}  // namespace eng
