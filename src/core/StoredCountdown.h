// A countdown kept in the settings store (a flag key, a start and an end moment), so that it runs across scenes
// and launches: the life refill and the video cooldowns of the world map.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

class StoredCountdown {
public:
    // The order its keys are written in when it starts.
    enum class Order { StartEndFlag, FlagStartEnd };

    std::string_view flag, start, end;

    // Runs while the flag key exists.
    bool running() const;
    // Starts a countdown of `minutes` from now; returns its end.
    plat::DateTime begin(int minutes, Order order = Order::StartEndFlag) const;
    // Seconds left (0 or less once it has run out). A missing or empty end reads as the OLE date 0, so the
    // countdown runs out at once; end text that does not parse gives nothing: such a countdown counts as absent.
    std::optional<double> remaining() const;
    // Deletes the three keys.
    void clear() const;

    // Minutes and seconds of the remaining time, two digits each ("04:07"), a started second counting whole
    // (0.4 s reads "00:01"); hours are not shown and a remaining time of 0 or below reads "00:00".
    static std::string display(double seconds);
};
