/*
 * Reads the clock as numbers of whole units and turns durations into text. Apart from
 * `ClientUTCNowSeconds`, the numeric stamps are measured from `initialTimePoint`, and `ToTime`
 * leads back from such a stamp to a reading. The text methods cut a duration into units by
 * division and remainder and put the caller's words after them.
 */
#include "game/core/time/TimeTool.h"

#include "engine/scene/frame.h"
#include "platform/device.h"

namespace game {
namespace {

using Type = TimeTool::Type;

std::int64_t RoundToEven(double value) {
    // `nearbyint` follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives
    // 4.
    return to_int64(std::nearbyint(value));
}

/// Seconds in one unit.
double Length(Type type) {
    switch (type) {
        case Type::Second: return 1;
        case Type::Minute: return TimeTool::MINUTE;
        case Type::Hour: return TimeTool::HOUR;
        case Type::Day: return TimeTool::DAY;
        // Milliseconds come here.
        default: return 0.001;
    }
}

double SecondsSinceInitial(DateTime time = DateTime::UtcNow()) {
    return time - TimeTool::initialTimePoint();
}

std::string TwoUnits(int large, std::string_view large_word, int small, std::string_view small_word) {
    return small == 0 ? fmt::format("{}{}", large, large_word)
                      : fmt::format("{}{}{}{}", large, large_word, small, small_word);
}

std::string Padded(int count, std::string_view word) {
    return fmt::format("{:02}{}", count, word);
}

}  // namespace

std::int64_t TimeTool::ClientUTCNowSeconds() {
    return RoundToEven(DateTime::UtcNow().seconds);
}

std::string TimeTool::SpecificText(double total_seconds, Type first_type, std::string_view dayText,
                                   std::string_view hourText, std::string_view minuteText,
                                   std::string_view secondText) {
    const int s = to_int(total_seconds);
    if (s < 0) return fmt::format("00:00{}", secondText);
    if (first_type == Type::Second) return Padded(s, secondText);

    // Built from the right, each unit taking what the next larger one leaves over. With the words
    // d, h, m and s, 90061 seconds are "01d01h01m01s" from days, "25h01m01s" from hours and
    // "1501m01s" from minutes.
    std::string text = Padded(s % MINUTE, secondText);
    if (first_type == Type::Minute) return Padded(s / MINUTE, minuteText) + text;
    text = Padded(s % HOUR / MINUTE, minuteText) + text;
    if (first_type == Type::Hour) return Padded(s / HOUR, hourText) + text;
    return Padded(s / DAY, dayText) + Padded(s % DAY / HOUR, hourText) + text;
}

std::string TimeTool::Text(double total_seconds, std::string_view dayText, std::string_view hourText,
                           std::string_view minuteText, std::string_view secondText) {
    const int s = to_int(total_seconds);
    if (s <= 0) return fmt::format("00:00{}", secondText);
    if (s < MINUTE) return fmt::format("{}{}", s, secondText);
    // Anything below the second unit is dropped, not rounded: 3661 seconds give one hour and one
    // minute, and 3600 just the hour.
    if (s < HOUR) return TwoUnits(s / MINUTE, minuteText, s % MINUTE, secondText);
    if (s < DAY) return TwoUnits(s / HOUR, hourText, s % HOUR / MINUTE, minuteText);
    return TwoUnits(s / DAY, dayText, s % DAY / HOUR, hourText);
}

std::string TimeTool::Text(DateTime now, DateTime last) {
    return now > last ? Text(now - last, "天", ":", "", "") : "";
}

std::string TimeTool::MiniuteText(double total_seconds) {
    return SpecificText(total_seconds, Type::Minute, "", "", ":", "");
}

DateTime TimeTool::initialTimePoint() {
    // On a device at UTC+8 this reads 1970-01-01 08:00, so a stamp in seconds is 28800 less than
    // Unix time.
    return DateTime{} + platform::device::facts().utc_offset;
}

std::int64_t TimeTool::ClientNow() {
    // Rounds, where `NowToValue` truncates: 1.9996 seconds are 2000 here and 1999 there.
    return RoundToEven(SecondsSinceInitial() * 1e3);
}

std::int64_t TimeTool::ClientNowSeconds() {
    return RoundToEven(SecondsSinceInitial());
}

std::int64_t TimeTool::ClientNowTicks() {
    return RoundToEven(SecondsSinceInitial() * 1e7);
}

double TimeTool::NowToValue(Type type) {
    return ToValue(DateTime::UtcNow(), type);
}

double TimeTool::ToValue(DateTime time, Type type) {
    const double elapsed = SecondsSinceInitial(time);
    // 0.001 is not exact, and dividing by it would lose a millisecond now and then.
    return std::trunc(Length(type) < 1 ? elapsed * 1e3 : elapsed / Length(type));
}

DateTime TimeTool::ToTime(double value, Type type) {
    // Uses the same start as `ToValue`, so a reading sent through both comes back cut to whole
    // units, as long as the device's offset is unchanged.
    return initialTimePoint() + value * Length(type);
}

DateTime TimeTool::currentNow() {
    // The shift is fixed, whatever the device's own zone: 20:00 UTC reads as 04:00 on the next
    // day.
    return DateTime::UtcNow() + 8 * HOUR;
}

Routine TimeTool::WaitForSecondsIgnoreScale(float duration) {
    // A duration of zero or less ends without waiting for a frame. Others end with the first frame
    // that reaches the target, so slightly late.
    const double target = real_time() + duration;
    while (real_time() < target) co_await end_of_frame();
}

}  // namespace game
