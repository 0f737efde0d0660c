/// A reading of the calendar and the clock, in no particular time zone.
#pragma once

#include <compare>

#include "platform/clock.h"

namespace game {

struct DateTime {
    double seconds = 0;  ///< Since 1970-01-01 00:00 on the same calendar.

    static DateTime Now() { return {platform::clock::local_now()}; }
    static DateTime UtcNow() { return {platform::clock::now()}; }
    static DateTime From(const platform::clock::Date& date) {
        return {static_cast<double>(platform::clock::to_seconds(date))};
    }

    platform::clock::Date Date() const { return platform::clock::to_date(seconds); }
    /// 1 on the first of January.
    int DayOfYear() const { return static_cast<int>((seconds - From({Date().year}).seconds) / (24 * 60 * 60)) + 1; }

    DateTime operator+(double later_seconds) const { return {seconds + later_seconds}; }
    /// In seconds, between the readings as they stand: neither is converted to UTC first.
    double operator-(DateTime other) const { return seconds - other.seconds; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace game
