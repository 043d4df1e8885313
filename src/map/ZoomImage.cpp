// The one-time pulse.
#include "map/ZoomImage.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

// Grows the object to 1.05 in 0.25 seconds, then shrinks it to 1 in another 0.25; the Ref lets the
// second half be skipped if the object is gone by then.
void ZoomImage::onEnable() {
    eng::Ref<eng::GameObject> target(gameObject());
    eng::Tween::scale(gameObject(), {1.05f, 1.05f, 1}, 0.25f).setEase(eng::Ease::InBack).setOnComplete(this, [target] {
        if (eng::GameObject* o = target.get()) eng::Tween::scale(o, eng::Vec3::one(), 0.25f).setEase(eng::Ease::OutBack);
    });
}
