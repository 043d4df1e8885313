// The boost badge's first frame and its entry.
#include "hud/BoostBadge.h"

#include "core/SettingSoundMusic.h"
#include "engine/GameObject.h"
#include "engine/RefRemap.h"
#include "engine/Tween.h"
#include "upgrades/EffectUpgrade.h"

// The badge is shrunk to nothing on its first frame, then either deactivated or sent through the
// entry sequence, depending on the boost flag. The entry waits, jumps to a point left of the
// badge's own place and slides home, where the star effect is attached.
void BoostBadge::start() {
    gameObject()->transform().localScale = {0, 0, 0};
    if (boostOn())
        startSequence(entry());
    else
        gameObject()->setActive(false);
    if (eng::AudioSource* sound = audioSource.get()) sound->setVolume(SettingSoundMusic::volumSound);
}

eng::Sequence BoostBadge::entry() {
    co_await eng::waitSeconds(entryDelay);
    eng::Transform& t = transform();
    // The resting place must be read before the jump below overwrites it.
    const eng::Vec3 place = t.localPosition;
    const eng::Vec3 from{place.x - entryOffsetX, entryHeight, 0};
    t.localPosition = from;
    t.localScale = eng::Vec3::one();
    const eng::Ref<eng::GameObject> badge = gameObject();
    // Dividing distance by speed keeps the pace constant: a path of 200 units takes 0.5 s.
    eng::Tween::moveLocal(badge.get(), place, (place - from).length() / entrySpeed).setOnComplete([badge] {
        EffectUpgrade::showOn(badge.get());
    });
}

void BoostBadge::remapRefs(eng::RefRemap& r) { r(audioSource); }
