// Scene build table and load requests; the engine carries them out at the end of a frame.
#include "engine/SceneManager.h"

#include "platform/Log.h"

namespace eng {

// Keeps the table of scenes and at most one pending load. The load calls check the table, log an
// unknown scene and otherwise go through request, which stores the target and the earliest frame.
// Calls by name first resolve to a build index.
void SceneManager::add(int buildIndex, std::string name, Builder build) {
    for (auto& e : scenes_)
        if (e.buildIndex == buildIndex) {
            e = {buildIndex, std::move(name), std::move(build)};
            return;
        }
    scenes_.push_back({buildIndex, std::move(name), std::move(build)});
}

// The pointer leads into the vector, so a later add can invalidate it.
const SceneManager::Entry* SceneManager::entry(int buildIndex) const {
    for (const auto& e : scenes_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

bool SceneManager::has(int buildIndex) const { return entry(buildIndex) != nullptr; }

int SceneManager::indexOf(std::string_view name) const {
    for (const auto& e : scenes_)
        if (e.name == name) return e.buildIndex;
    // Callers by name take a negative index as not found, so scenes loaded by name need an index
    // of 0 or more.
    return -1;
}

void SceneManager::load(int buildIndex) {
    if (!has(buildIndex)) {
        plat::Log::errorf("Scene with build index {} is not in the build", buildIndex);
        return;
    }
    request(buildIndex, frame_, nullptr);
}

// The newest request wins but inherits the handles of the one it replaces: loadAsync(2) in frame
// 7, then load(3), leaves scene 3 pending from frame 7 with the handle of the first call.
void SceneManager::request(int buildIndex, std::int64_t notBeforeFrame, std::shared_ptr<AsyncLoad> op) {
    std::vector<std::shared_ptr<AsyncLoad>> ops;
    if (pending_) ops = std::move(pending_->ops);
    if (op) ops.push_back(std::move(op));
    pending_ = Request{buildIndex, notBeforeFrame, std::move(ops)};
}

void SceneManager::load(std::string_view name) {
    int index = indexOf(name);
    if (index < 0) {
        plat::Log::errorf("Scene '{}' is not in the build", name);
        return;
    }
    load(index);
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int buildIndex) {
    auto op = std::make_shared<AsyncLoad>();
    if (!has(buildIndex)) {
        plat::Log::errorf("Scene with build index {} is not in the build", buildIndex);
        return op;  // never completes, as a failed load would
    }
    request(buildIndex, frame_ + 1, op);
    return op;
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(std::string_view name) {
    int index = indexOf(name);
    if (index < 0) {
        plat::Log::errorf("Scene '{}' is not in the build", name);
        // The caller still gets a handle that is not null, but it belongs to no request.
        return std::make_shared<AsyncLoad>();
    }
    return loadAsync(index);
}

}  // namespace eng
