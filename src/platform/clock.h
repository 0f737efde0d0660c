/// The wall clock: the machine's own, until a test or the driver sets it. Beside it, a steady clock for how long the
/// app ran.
#pragma once

#include <cstdint>

namespace platform::clock {

inline constexpr int steps_per_second = 60;

/// Seconds since 1970-01-01 00:00 UTC.
double now();
std::int64_t unix_seconds();
std::int64_t unix_milliseconds();

/// `now()` shifted by the device's UTC offset, so that whole days begin at local midnight.
double local_now();

/// A moment on the calendar.
struct Date {
    int year = 1970, month = 1, day = 1;  ///< Months and days count from 1.
    int hour = 0, minute = 0, second = 0;

    bool operator==(const Date&) const = default;
};

/// Converts between seconds since 1970 and the calendar, with no time zone applied.
Date to_date(double seconds);
std::int64_t to_seconds(const Date& date);

Date local_date();

/// Seconds from an arbitrary start on a clock that no change of the wall clock moves: for measuring how long the app
/// ran. Once the wall clock is set, it counts the steps instead, and setting the wall clock again leaves it where it
/// is.
double steady_now();

/// Leaves the machine's clock: from here on time passes only through `tick`.
void set(double unix_seconds);
/// Moves a set clock, and the steady clock with it, on by one step.
void tick();
/// Goes back to the machine's clock.
void reset();

}  // namespace platform::clock
