/*
 * Turns texts into numbers and flags and back, fills patterns, and cuts texts up. Numbers are read
 * by `read_number`, which gives nothing on failure; the `parse_` functions wrap the `try_` ones
 * and turn that into a `TextError`. For a pattern, a number first becomes plain decimal text,
 * whose digits `apply_pattern` then rounds and trims. `format_text_list` needs both directions,
 * since a field's index and width are themselves parsed.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace engine {
namespace {

constexpr auto npos = std::string_view::npos;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view white_space = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(white_space);
    if (first == npos) return {};
    return text.substr(first, text.find_last_not_of(white_space) - first + 1);
}

/// The number as `from_chars` reads it: without the white space around it, or a plus before its digits.
std::string_view number_text(std::string_view text) {
    text = trimmed(text);
    // `from_chars` refuses a leading plus, so "+5" becomes "5". "+-5" keeps its plus and is
    // thereby refused; without it, the text would pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> read_number(std::string_view text) {
    text = number_text(text);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Reading must stop exactly at the end, so "12x" and "1 2" are refused. The last test turns
    // away "inf" and "nan", which `from_chars` accepts for floats.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// `Whole` is the integer that a whole number is read as, or void for a text of another kind.
template <class Whole = void, class T>
T required(std::optional<T> value, std::string_view text, std::string_view kind) {
    // Overflow and a wrong form both arrive here as an empty value, so the text is looked at
    // again: for an int, "99999999999" is out of range, while "12x" is not a whole number.
    if constexpr (!std::is_void_v<Whole>) {
        if (!value && is_whole_number(text)) throw TextError(fmt::format("\"{}\" is out of range", text));
    }
    if (!value) throw TextError(fmt::format("\"{}\" is not {}", text, kind));
    return *value;
}

template <class T>
std::string shortest_text(T value) {
    char buffer[400];  // The longest double without an exponent has 327 characters.
    return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
}

// Cuts at the first separator. The second part is empty both without a separator and with nothing
// after it, so "0" and "0:" look alike to callers.
std::pair<std::string_view, std::string_view> cut_at(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

// Carries through nines: "199" becomes "200", and "99" becomes "100", one digit longer than
// before.
void add_one_to_last_digit(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

/// Rounds on the decimal digits, so that 0.25 and 0.35 both go up whatever their binary form.
std::string apply_pattern(std::string_view number, std::string_view pattern) {
    if (pattern.find_first_not_of("#0.") != npos) throw TextError(fmt::format("bad number pattern \"{}\"", pattern));
    if (number.find_first_of("0123456789") == npos) return std::string(number);  // Infinite, or not a number.
    const bool negative = number.starts_with('-');
    const auto [whole, fraction] = cut_at(number.substr(negative ? 1 : 0), '.');
    const auto [whole_pattern, fraction_pattern] = cut_at(pattern, '.');
    const size_t places = fraction_pattern.size();

    // Zeros fill the fraction to one digit more than the pattern keeps, so the digit that decides
    // the rounding is there: 0.35 by "0.0" becomes "035", whose 5 turns "03" into "04". Later
    // digits cannot change the outcome.
    std::string digits = fmt::format("{}{:0<{}}", whole, fraction, places + 1);
    const bool round_up = digits[whole.size() + places] >= '5';
    digits.resize(whole.size() + places);
    if (round_up) add_one_to_last_digit(digits);
    // Keeps the minus off a number that rounds to nothing: -0.04 by "0.0" gives "0.0".
    const bool zero = digits.find_first_not_of('0') == npos;

    // Counted from the end, because a carry may have made the whole part longer: 9.96 by "0.0"
    // becomes "100", cut into "10" and "0".
    std::string before = digits.substr(0, digits.size() - places), after = digits.substr(digits.size() - places);
    const size_t least_before = std::ranges::count(whole_pattern, '0');
    const size_t least_after = std::ranges::count(fraction_pattern, '0');
    // A lone zero before the point is dropped, and the padding brings it back if the pattern asks
    // for it: 0.5 gives ".5" by "#.0" and "0.5" by "0.0".
    if (before == "0") before.clear();
    if (before.size() < least_before) before.insert(0, least_before - before.size(), '0');
    while (after.size() > least_after && after.back() == '0') after.pop_back();
    return (negative && !zero ? "-" : "") + before + (after.empty() ? "" : "." + after);
}

/// `field` is what stands between the braces: index[,width][:pattern].
std::string fill_field(std::string_view field, std::span<const TextArgument> arguments) {
    const auto [place, pattern] = cut_at(field, ':');
    const auto [index_text, width_text] = cut_at(place, ',');
    const int index = parse_int(index_text);
    if (index < 0 || index >= std::ssize(arguments)) throw TextError(fmt::format("no argument for {{{}}}", field));

    const TextArgument& argument = arguments[index];
    const std::string text =
        argument.is_number && !pattern.empty() ? apply_pattern(argument.text, pattern) : argument.text;
    if (width_text.empty()) return text;
    constexpr int widest = 1000;
    // The limit bounds the padding and lets the width be negated below without overflow. A
    // negative width pads on the right: "{0,-3}" with 7 gives "7" and two spaces.
    const int width = std::clamp(parse_int(width_text), -widest, widest);
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

std::string shift_letters(std::string_view text, char from_first, char to_first) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= from_first && letter < from_first + 26)
            letter = static_cast<char>(letter - from_first + to_first);
    }
    return result;
}

}  // namespace

bool is_whole_number(std::string_view text) {
    text = number_text(text);
    // The length must exceed the sign, so that "" and "-" do not count as numbers.
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    return text.size() > sign && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(sign), text.end(),
                                             [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> try_parse_int(std::string_view text) {
    return read_number<int>(text);
}

std::optional<Amount> try_parse_amount(std::string_view text) {
    return read_number<std::int64_t>(text);
}

std::optional<float> try_parse_float(std::string_view text) {
    return read_number<float>(text);
}

std::optional<double> try_parse_double(std::string_view text) {
    return read_number<double>(text);
}

std::optional<bool> try_parse_bool(std::string_view text) {
    const std::string word = to_lower(trimmed(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

int parse_int(std::string_view text) {
    return required<int>(try_parse_int(text), text, "a whole number");
}

Amount parse_amount(std::string_view text) {
    return required<std::int64_t>(try_parse_amount(text), text, "an amount");
}

float parse_float(std::string_view text) {
    return required(try_parse_float(text), text, "a number");
}

double parse_double(std::string_view text) {
    return required(try_parse_double(text), text, "a number");
}

bool parse_bool(std::string_view text) {
    return required(try_parse_bool(text), text, "true or false");
}

std::string float_text(float value) {
    return shortest_text(value);
}

std::string float_text(double value) {
    return shortest_text(value);
}

std::string format_number(Amount value, std::string_view pattern) {
    return apply_pattern(value.to_string(), pattern);
}

std::string format_number(float value, std::string_view pattern) {
    // The text is made from the float itself: 0.35f reads "0.35" and gives "0.4" by "0.0", while
    // widened to a double it would read 0.34999999 and give "0.3".
    return apply_pattern(float_text(value), pattern);
}

std::string format_number(double value, std::string_view pattern) {
    return apply_pattern(float_text(value), pattern);
}

std::string format_text_list(std::string_view pattern, std::span<const TextArgument> arguments) {
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            result += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            result += letter;
            ++at;
        } else {
            const size_t close = pattern.find('}', at);
            if (letter == '}' || close == npos) throw TextError(fmt::format("unpaired brace in \"{}\"", pattern));
            result += fill_field(pattern.substr(at + 1, close - at - 1), arguments);
            at = close;
        }
    }
    return result;
}

std::vector<std::string> split(std::string_view text, char separator) {
    return split(text, std::string_view(&separator, 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at the start without end, hence the first test; the text then
    // comes back as one piece.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> split_nonempty(std::string_view text, char separator) {
    std::vector<std::string> pieces = split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string trim(std::string_view text) {
    return std::string(trimmed(text));
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    // Replaced text is not searched again, so "a" to "aa" ends. Matches are taken from the left:
    // "aaa" with "aa" to "b" gives "ba".
    return join(split(text, from), to);
}

std::string to_lower(std::string_view text) {
    return shift_letters(text, 'A', 'a');
}

std::string to_upper(std::string_view text) {
    return shift_letters(text, 'a', 'A');
}

}  // namespace engine
