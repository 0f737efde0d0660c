/// Dates as the services store and report them, the same in every locale.
#pragma once

#include <optional>
#include <string>

#include "game/core/time/DateTime.h"

namespace game::DateText {

std::string Day(DateTime time);         ///< "2023-11-14"
std::string DayAndTime(DateTime time);  ///< "2023-11-14 22:13:20"
/// Reads either form.
std::optional<DateTime> Parse(const std::string& text);

}  // namespace game::DateText
