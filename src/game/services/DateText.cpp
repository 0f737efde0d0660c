/*
 * Writes dates as zero-padded text and reads them back strictly, by writing the parsed date again
 * and comparing.
 */
#include "game/services/DateText.h"

#include <fmt/format.h>

#include <cstdio>

namespace game::DateText {

std::string Day(DateTime time) {
    const auto date = time.Date();
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

std::string DayAndTime(DateTime time) {
    const auto date = time.Date();
    return fmt::format("{} {:02}:{:02}:{:02}", Day(time), date.hour, date.minute, date.second);
}

std::optional<DateTime> Parse(const std::string& text) {
    platform::clock::Date date;
    std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &date.year, &date.month, &date.day, &date.hour, &date.minute,
                &date.second);
    // Only a real date is written back as the text that it came from.
    const DateTime time = DateTime::From(date);
    // This also catches partial reads, so the result of sscanf need not be checked. "2023-1-5" is
    // refused, as it would be written back as "2023-01-05".
    return text == Day(time) || text == DayAndTime(time) ? std::optional(time) : std::nullopt;
}

}  // namespace game::DateText
