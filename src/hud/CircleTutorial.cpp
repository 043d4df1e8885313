// The tutorial ring's fill and sound.
#include "hud/CircleTutorial.h"

#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

// Each enable rewinds the ring to empty and plays its sound, and the updates then fill it from the
// time added up since.
void CircleTutorial::onEnable() {
    ImageCircle = gameObject()->getComponent<eng::Image>();
    countTime = 0;
    if (eng::Image* ring = ImageCircle.get()) ring->setFillAmount(0);
    if (SoundManager* sound = SoundManager::instance()) sound->Sound_CircleTutorial();
}

void CircleTutorial::update() {
    // The test comes before the addition, so the frame that passes 0.5 s still writes a full ring.
    if (countTime > kFillSeconds) return;
    countTime += eng::Engine::get().time().deltaTime;
    if (eng::Image* ring = ImageCircle.get()) ring->setFillAmount(countTime / kFillSeconds);
}
