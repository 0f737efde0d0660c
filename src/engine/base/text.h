/// Formatting, parsing and cutting of texts. Nothing here depends on the user's locale.
#pragma once

#include <fmt/format.h>

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/amount.h"

namespace engine {

/// A text is not the number that it should be, or a pattern is malformed.
struct TextError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Numbers are a sign and digits, for floats also a point and an exponent. White space around them is allowed;
// anything else, or a value out of range, is refused. Flags are "true" or "false" in any case.
std::optional<int> try_parse_int(std::string_view text);
/// Whether the text has the form of a whole number, a sign and digits, whatever its size.
bool is_whole_number(std::string_view text);
std::optional<Amount> try_parse_amount(std::string_view text);
std::optional<float> try_parse_float(std::string_view text);
std::optional<double> try_parse_double(std::string_view text);
std::optional<bool> try_parse_bool(std::string_view text);

// The same, throwing `TextError`.
int parse_int(std::string_view text);
Amount parse_amount(std::string_view text);
float parse_float(std::string_view text);
double parse_double(std::string_view text);
bool parse_bool(std::string_view text);

/// The shortest text without an exponent that reads back as the same value: "0.1", "3", "-2.5".
std::string float_text(float value);
std::string float_text(double value);

/// Writes a number by a pattern in which "0" is a digit that is always there and "#" one that is there if needed:
/// "00" gives "07", "#000" gives "007", "#0.0" gives "7.0", "0.##" gives "7". Halves round away from zero.
std::string format_number(Amount value, std::string_view pattern);
std::string format_number(std::integral auto value, std::string_view pattern) {
    return format_number(Amount(value), pattern);
}
std::string format_number(float value, std::string_view pattern);
std::string format_number(double value, std::string_view pattern);

/// One argument of `format_text`, as its plain text.
struct TextArgument {
    TextArgument(std::string_view value) : text(value) {}
    TextArgument(const std::string& value) : text(value) {}
    TextArgument(const char* value) : text(value) {}
    TextArgument(Amount value) : text(value.to_string()), is_number(true) {}
    TextArgument(std::integral auto value) : TextArgument(Amount(value)) {}
    TextArgument(std::floating_point auto value) : text(float_text(value)), is_number(true) {}

    std::string text;
    bool is_number = false;
};

std::string format_text_list(std::string_view pattern, std::span<const TextArgument> arguments);

/// Fills a pattern that is known only at run time, such as a translation. "{0}" is the first argument, "{0:00}" writes
/// it by a number pattern, "{0,2:00}" also pads it on the left to a width; "{{" and "}}" are braces.
/// Throws `TextError` on a malformed pattern or a missing argument.
template <class... Args>
std::string format_text(std::string_view pattern, const Args&... arguments) {
    return format_text_list(pattern, std::array<TextArgument, sizeof...(Args)>{TextArgument(arguments)...});
}

/// Cuts at every separator and keeps empty pieces, so there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// Cuts at every separator and drops empty pieces.
std::vector<std::string> split_nonempty(std::string_view text, char separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);

/// The text without white space at either end.
std::string trim(std::string_view text);
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);
/// These two change ASCII letters only.
std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace engine
