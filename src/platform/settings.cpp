/*
 * Merges two flat JSON files into one map of typed values and answers lookups from it. The
 * defaults settle which names the files may set and the type of each, and the overrides can change
 * values alone. Lookups and set() go through values(), which reads the defaults on first use, so
 * load() need not come first.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "platform/files.h"
#include "platform/log.h"

namespace platform::settings {
namespace {

using Values = std::map<std::string, Value, std::less<>>;

constexpr const char* file_name = "settings.json";

std::optional<Values> loaded;

const char* type_name(const Value& value) {
    // In the order of the alternatives of Value, because index() picks from it: a double has index
    // 1 and gives "a number".
    constexpr const char* names[] = {"true or false", "a number", "a text"};
    return names[value.index()];
}

[[noreturn]] void reject(const files::Path& file, std::string_view fault) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), fault));
}

nlohmann::json parse_object(const files::Path& file) {
    const auto text = files::read(file, files::most_text_bytes);
    if (!text) {
        // Copied before can_access() runs, since that call may change errno.
        const int reason = errno;  // Reading gives up at the call that failed.
        reject(file, files::can_access(file, R_OK) ? fmt::format("cannot be read: {}", std::strerror(reason))
                                                   : "cannot be read: allow reading it, or remove it");
    }
    try {
        auto parsed = nlohmann::json::parse(*text);
        if (!parsed.is_object()) reject(file, "must hold one JSON object");
        return parsed;
    } catch (const nlohmann::json::parse_error& failure) {
        // The parser's own message quotes the text around the fault, which may be a key.
        const std::string_view before = std::string_view(*text).substr(0, failure.byte - 1);
        reject(file, fmt::format("is not valid JSON (line {})", std::ranges::count(before, '\n') + 1));
    } catch (const nlohmann::json::out_of_range&) {
        // Thrown for a number such as 1e999, which no double can hold.
        reject(file, "holds a number that is too large");
    }
}

Values read_file(const files::Path& file) {
    const nlohmann::json object = parse_object(file);
    Values values;
    for (const auto& [name, value] : object.items()) {
        if (value.is_boolean()) {
            values[name] = value.get<bool>();
        } else if (value.is_number()) {
            // Whole numbers become doubles too, so an override of 3 fits a default of 2.5.
            values[name] = value.get<double>();
        } else if (value.is_string()) {
            values[name] = value.get<std::string>();
        } else {
            reject(file, fmt::format("\"{}\" must be a text, a number, true or false", name));
        }
    }
    return values;
}

Values read_defaults() {
    const auto file = files::find_content(file_name);
    return file ? read_file(*file) : Values{};
}

void apply_overrides(Values& values, const files::Path& file) {
    for (const auto& [name, value] : read_file(file)) {
        const auto known = values.find(name);
        if (known == values.end()) {
            // An unknown name is skipped with a warning, but a wrong type ends the whole load.
            log::warning("{}: there is no setting \"{}\"", file.string(), name);
        } else if (known->second.index() != value.index()) {
            reject(file, fmt::format("\"{}\" must be {}", name, type_name(known->second)));
        } else {
            known->second = value;
        }
    }
}

Values& values() {
    if (!loaded) loaded = read_defaults();
    return *loaded;
}

template <class T>
T get(std::string_view name) {
    const auto found = values().find(name);
    if (found == values().end()) throw std::out_of_range(fmt::format("there is no setting \"{}\"", name));
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    // T{} is turned into a Value just for its index, which gives the words for the wanted type.
    throw std::runtime_error(fmt::format("the setting \"{}\" must be {}", name, type_name(T{})));
}

}  // namespace

std::string get_string(std::string_view name) {
    return get<std::string>(name);
}

bool get_bool(std::string_view name) {
    return get<bool>(name);
}

bool has(std::string_view name) {
    return values().contains(name);
}

void set(std::string_view name, Value value) {
    // Unlike the overrides file, this may add a new name or change the type of a known one.
    values()[std::string(name)] = std::move(value);
}

void load() {
    // Built aside and moved in at the end, so that a file that throws leaves the settings in force
    // as they were.
    Values merged = read_defaults();
    const files::Path overrides = files::data_folder() / file_name;
    if (std::filesystem::exists(overrides)) apply_overrides(merged, overrides);
    loaded = std::move(merged);
}

}  // namespace platform::settings
