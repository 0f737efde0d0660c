/// Settings: keys, unit ids, URLs and switches. The shipped defaults in content/settings.json are overridden by
/// settings.json in the data folder. Each file is one flat JSON object of texts, numbers and booleans.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace platform::settings {

/// Each throws when there is no such setting, or when it has another type.
std::string get_string(std::string_view name);
bool get_bool(std::string_view name);

bool has(std::string_view name);

using Value = std::variant<bool, double, std::string>;

/// Overrides both files for this run.
void set(std::string_view name, Value value);

/// Reads both files and forgets earlier overrides. Throws one line that names a malformed file and its fault.
/// Until it is called, the shipped defaults hold.
void load();

}  // namespace platform::settings
