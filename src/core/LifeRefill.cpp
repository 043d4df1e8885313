// Starting the life refill countdown.
#include "core/LifeRefill.h"

void LifeRefill::TimeDelayheart() {
    timeToDelayHeartF = 5;
    timeToDelayHeart = lifeRefill.begin(5);
}
