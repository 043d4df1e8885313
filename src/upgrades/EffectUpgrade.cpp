// The star effect's removal and the one way every screen puts a star effect on an object.
#include "upgrades/EffectUpgrade.h"

#include "core/SettingSoundMusic.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

eng::GameObject* EffectUpgrade::showOn(eng::GameObject* parent) {
    if (!parent) return nullptr;
    eng::GameObject* star = eng::Engine::get().resources().instantiate(templatePath, parent);
    if (!star) return nullptr;
    eng::Transform& t = star->transform();
    t.localPosition = {0, 0, 0};
    t.localEulerAngles = {0, 0, 0};
    t.localScale = eng::Vec3::one();
    star->setActive(true);
    if (auto* sound = star->getComponent<eng::AudioSource>()) sound->setVolume(SettingSoundMusic::volumSound);
    return star;
}

void EffectUpgrade::start() { eng::Engine::get().destroy(gameObject(), lifeTime); }
