// The boost badges: a picture, its caption and a sound each; they slide in from above the top bar's left.
#include "scenes/BoostBadges.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "hud/DoubleCoinAnimation.h"
#include "hud/NotFireAnimation.h"
#include "scenes/Ui.h"

namespace scenes {

namespace {

template <class Badge>
void badge(eng::GameObject* level, const char* name, const char* sprite, const char* caption, eng::Vec2 at) {
    eng::Image* picture = ui::image(level, name, sprite, at, {110, 110}, {1, 0.95f, 0.75f, 1});
    picture->raycastTarget = false;
    eng::GameObject* o = picture->gameObject();
    ui::text(o, "Text", caption, 26, {0, -70}, {160, 36}, ui::kPaper);
    auto* component = o->addComponent<Badge>();
    auto* sound = o->addComponent<eng::AudioSource>();
    component->audioSource = sound;
}

}  // namespace

void buildBoostBadges(eng::GameObject* level) {
    badge<NotFireAnimation>(level, "NotFireBoost", "Icon/no-fire", "No burn", {-820, 360});
    badge<DoubleCoinAnimation>(level, "DoubleCoinBoost", "Icon/double-coin", "Profit x2", {-680, 360});
}

}  // namespace scenes
