// The stored countdown: OLE dates in shortest round-trip C-locale text, so no locale can misread them.
#include "core/StoredCountdown.h"

#include <chrono>
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/SettingsStore.h"

namespace {
plat::SettingsStore& store() { return plat::SettingsStore::current(); }
}  // namespace

bool StoredCountdown::running() const { return store().hasKey(flag); }

plat::DateTime StoredCountdown::begin(int minutes, Order order) const {
    plat::DateTime now = plat::DateTime::now();
    plat::DateTime finish{now.t + std::chrono::minutes(minutes)};
    if (order == Order::FlagStartEnd) store().setInt(flag, 1);
    store().setString(start, plat::oaDateToText(now.toOADate()));
    store().setString(end, plat::oaDateToText(finish.toOADate()));
    if (order == Order::StartEndFlag) store().setInt(flag, 1);
    return finish;
}

std::optional<double> StoredCountdown::remaining() const {
    double finish = 0;
    if (std::string text = store().getString(end); !text.empty()) {
        std::optional<double> read = plat::oaDateFromText(text);
        if (!read) return std::nullopt;
        finish = *read;
    }
    return plat::DateTime::fromOADate(finish).secondsSince(plat::DateTime::now());
}

void StoredCountdown::clear() const {
    store().deleteKey(flag);
    store().deleteKey(start);
    store().deleteKey(end);
}

std::string StoredCountdown::display(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // Started seconds count, so a countdown reads 00:00 only once it has run out, when its owner ends it.
    auto whole = static_cast<long long>(std::ceil(std::min(seconds, 1e12)));
    return fmt::format("{:02d}:{:02d}", (whole / 60) % 60, whole % 60);
}
