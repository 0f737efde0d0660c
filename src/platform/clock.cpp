/*
 * Tells the time from the machine until `set` replaces it with a fixed start plus counted steps.
 * The other wall-clock readings derive from `now`, so they switch with it, and `steady_now`
 * switches at the same moment.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/device.h"

namespace platform::clock {
namespace {

std::optional<double> set_time;
std::int64_t steps_since_set = 0;  // Counted, not summed, so that 60 steps are exactly one second.
std::int64_t steps_ticked = 0;     // The steady clock of a set clock: no setting moves it.

}  // namespace

double now() {
    // After `set(100)` and 90 ticks this gives 100 + 90 / 60 = 101.5.
    if (set_time) return *set_time + static_cast<double>(steps_since_set) / steps_per_second;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t unix_seconds() {
    // Rounding down keeps times before 1970 in order: -0.5 becomes -1, where a plain cast would
    // give 0.
    return static_cast<std::int64_t>(std::floor(now()));
}

std::int64_t unix_milliseconds() {
    return static_cast<std::int64_t>(std::floor(now() * 1000));
}

double local_now() {
    return now() + device::facts().utc_offset;
}

Date to_date(double seconds) {
    const auto whole = static_cast<std::time_t>(std::floor(seconds));
    std::tm parts{};
    gmtime_r(&whole, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

// `timegm` carries fields that are out of range, so 32 January becomes 1 February.
std::int64_t to_seconds(const Date& date) {
    std::tm parts{.tm_sec = date.second,
                  .tm_min = date.minute,
                  .tm_hour = date.hour,
                  .tm_mday = date.day,
                  .tm_mon = date.month - 1,
                  .tm_year = date.year - 1900};
    return timegm(&parts);
}

Date local_date() {
    return to_date(local_now());
}

double steady_now() {
    if (set_time) return static_cast<double>(steps_ticked) / steps_per_second;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void set(double unix_seconds) {
    set_time = unix_seconds;
    // `steps_ticked` is left alone, so measured durations survive a second `set`.
    steps_since_set = 0;
}

void tick() {
    ++steps_since_set;
    ++steps_ticked;
}

void reset() {
    set_time.reset();
    // `steps_since_set` needs no clearing here, as it is read only after a `set`, which zeroes it.
    steps_ticked = 0;
}

}  // namespace platform::clock
