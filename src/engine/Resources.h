// Art, sounds and object templates by resource path, as the content declares them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/AudioClip.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"

namespace eng {

class Engine;
class GameObject;

class Resources {
public:
    // The size a placeholder for missing art is given, so that it can be seen.
    static constexpr Vec2 kPlaceholderSize{100, 100};

    explicit Resources(Engine& engine) : engine_(engine) {}

    // What exists; registering a path again replaces it. Paths are exact (case, "-" and "_" matter).
    void registerSprite(std::string path, Vec2 nativeSize);
    void registerClip(std::string path, float duration);
    void registerTemplate(std::string path, Prefab prefab);

    bool hasSprite(std::string_view path) const { return sprites_.find(path) != sprites_.end(); }
    bool hasClip(std::string_view path) const { return clips_.find(path) != clips_.end(); }
    bool hasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }

    // A missing sprite is a placeholder that keeps the path (valid() is false).
    Sprite sprite(std::string_view path) const;
    // A missing clip is nullptr; a source given it stays silent.
    AudioClipPtr clip(std::string_view path) const;
    // nullptr when missing.
    const Prefab* findTemplate(std::string_view path) const;

    // Builds the template under the parent (or as a root of the active scene); wake and activation run
    // inside the call. A missing template gives nullptr and one log line.
    GameObject* instantiate(std::string_view path, GameObject* parent = nullptr);
    GameObject* instantiate(std::string_view path, Vec3 worldPosition, GameObject* parent = nullptr);

private:
    const Prefab* templateOrLog(std::string_view path) const;

    Engine& engine_;
    std::map<std::string, Vec2, std::less<>> sprites_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
    std::map<std::string, Prefab, std::less<>> templates_;
};

}  // namespace eng
