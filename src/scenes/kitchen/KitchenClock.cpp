// The cook clock's dial, badge and sounds, shared by every kitchen.
#include "scenes/kitchen/KitchenClock.h"

#include "core/GameConstan.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "scenes/Ui.h"
#include "stations/CookClock.h"

namespace scenes {

void dressClock(eng::GameObject* clock, CookClock& c, eng::Image* food, bool pouring) {
    const eng::Vec2 size = clock->transform().size;
    c.imgClock = ui::image(clock, "Face", CookClock::kCookingFaces.face, {}, size);
    c.imgClockEmpty = ui::image(clock, "Empty", CookClock::kCookingFaces.empty, {}, size * 0.8f);
    // The dial takes its colour from its sprite, which tells the stage.
    eng::Image* full = ui::image(clock, "Full", CookClock::kCookingFaces.full, {}, size * 0.8f);
    full->fillMethod = eng::FillMethod::Radial360;
    full->fillOrigin = 2;
    c.imgClockFull = full;
    eng::GameObject* badge =
        ui::image(clock, "FastCook", "Icon/fast_cook", {size.x * 0.5f, size.y * 0.5f}, size * 0.4f)->gameObject();
    badge->setActive(GameConstan::fastCooking);
    c.fastCook = badge;
    c.audio = clock->addComponent<eng::AudioSource>();
    c.audio->setOutputToMixer(true);  // a kitchen sound: the won screen mutes it
    const eng::Resources& res = eng::Engine::get().resources();
    c.sound_cooking = res.clip(pouring ? kClockPouring : kClockCooking);
    c.sound_done = res.clip(kClockDone);
    c.img = food;
}

void placeOnPan(eng::GameObject* clock) {
    clock->transform().localPosition = {58, 26, 0};
    clock->setAsLastSibling();
}

}  // namespace scenes
