/// The wall clock of saved time stamps, and texts for durations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/prelude.h"
#include "game/core/time/DateTime.h"

namespace game {

struct TimeTool {
    enum class Type { Second, MilliSecond, Minute, Day, Hour };

    static constexpr int MINUTE = 60, HOUR = 3600, DAY = 86400;

    /// Unix time, to the nearest second (halves to the even one).
    static std::int64_t ClientUTCNowSeconds();

    /// Two-digit units from `first_type` down, each followed by its word; the largest is not capped.
    /// `SpecificText(3700, Type::Minute, "", "", ":", "")` is "61:40".
    static std::string SpecificText(double total_seconds, Type first_type, std::string_view dayText,
                                    std::string_view hourText, std::string_view minuteText,
                                    std::string_view secondText);
    /// The two largest units, unpadded; the smaller is left out when it is zero.
    static std::string Text(double total_seconds, std::string_view dayText, std::string_view hourText,
                            std::string_view minuteText, std::string_view secondText);
    /// The time from `last` to `now`; empty unless `now` is later.
    static std::string Text(DateTime now, DateTime last);
    /// "mm:ss"
    static std::string MiniuteText(double total_seconds);

    // These count from `initialTimePoint`, so they lie behind Unix time by the device's UTC offset.
    static DateTime initialTimePoint();  ///< The start of Unix time as the local calendar showed it.
    static std::int64_t ClientNow();     ///< Milliseconds.
    static std::int64_t ClientNowSeconds();
    static std::int64_t ClientNowTicks();  ///< Units of 100 ns.
    static double NowToValue(Type type);
    static double ToValue(DateTime time, Type type);  ///< Whole units.
    static DateTime ToTime(double value, Type type);

    /// The wall clock of UTC+8.
    static DateTime currentNow();

    /// Waits whatever the time scale is.
    static Routine WaitForSecondsIgnoreScale(float duration);
};

}  // namespace game
