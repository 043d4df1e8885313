// Look-ups of sprites, clips and templates, with the rules for missing ones.
#include "engine/Resources.h"

#include "engine/Engine.h"
#include "platform/Log.h"

namespace eng {

// Stores sprites, clips and templates by path and gives each kind its own answer to a miss: a
// placeholder sprite, a null clip or a null template. Both instantiate overloads go through
// templateOrLog, which reports the miss, and hand a found template to the engine.
void Resources::registerSprite(std::string path, Vec2 nativeSize) { sprites_[std::move(path)] = nativeSize; }

void Resources::registerClip(std::string path, float duration) {
    // The path is copied into the clip here because the next line moves it into the key.
    // Registering again makes a new clip, so holders of the old one keep it unchanged.
    auto clip = std::make_shared<AudioClip>(AudioClip{path, duration});
    clips_[std::move(path)] = std::move(clip);
}

void Resources::registerTemplate(std::string path, Prefab prefab) { templates_[std::move(path)] = std::move(prefab); }

Sprite Resources::sprite(std::string_view path) const {
    auto it = sprites_.find(path);
    if (it == sprites_.end()) return Sprite{std::string(path), kPlaceholderSize, true};
    return Sprite{it->first, it->second, false};
}

AudioClipPtr Resources::clip(std::string_view path) const {
    auto it = clips_.find(path);
    return it == clips_.end() ? nullptr : it->second;
}

const Prefab* Resources::findTemplate(std::string_view path) const {
    auto it = templates_.find(path);
    // A template registered with an empty function counts as missing here, although hasTemplate
    // reports it.
    return it == templates_.end() || !it->second ? nullptr : &it->second;
}

const Prefab* Resources::templateOrLog(std::string_view path) const {
    const Prefab* prefab = findTemplate(path);
    if (!prefab) plat::Log::errorf("Template \"{}\" not found", path);
    return prefab;
}

GameObject* Resources::instantiate(std::string_view path, GameObject* parent) {
    const Prefab* prefab = templateOrLog(path);
    // A copy: the builder may register templates while it runs.
    return prefab ? engine_.instantiate(Prefab(*prefab), parent) : nullptr;
}

GameObject* Resources::instantiate(std::string_view path, Vec3 worldPosition, GameObject* parent) {
    const Prefab* prefab = templateOrLog(path);
    return prefab ? engine_.instantiate(Prefab(*prefab), worldPosition, parent) : nullptr;
}

}  // namespace eng
