// The life refill countdown: the wallet starts it when lives drop below the cap, the map's top bar shows it.
#pragma once

#include "core/StoredCountdown.h"
#include "platform/DateTime.h"

// The map's top bar names these as its own (`TopBarMap::notificationHeart`, `TopBarMap::TimeDelayheart` ...).
struct LifeRefill {
    // Set when a countdown starts: the bar's next countdown check calls the notification hook.
    static inline bool notificationHeart = false;
    // End of the countdown last started, and its length in minutes.
    static inline plat::DateTime timeToDelayHeart{};
    static inline float timeToDelayHeartF = 5;

    static constexpr StoredCountdown lifeRefill{"sTimeDelayheart", "startTimeDelayheart",
                                                "reactivatestartTimeDelayheart"};

    // Starts the 5-minute countdown; needs no bar, so a level scene can start it too.
    static void TimeDelayheart();
};
