/// Calls that arrange the world around the game: assets, saved values, the device, settings and the clock.
#include <cmath>

#include "call.h"
#include "engine/assets/assets.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "platform/settings.h"

namespace drive {
namespace {

using namespace platform;

// A missing asset gives null, which the script can tell from an empty text.
Json asset(const std::string& path) {
    const auto text = engine::assets::try_text(path);
    return text ? Json(*text) : Json();
}

void set_asset(const std::string& path, const std::string& text) {
    engine::assets::replace_text(path, text);
}

void set_description(const std::string& path, const std::string& lua_source) {
    engine::assets::replace_description(path, lua_source);
}

// The type that the variant holds decides the type in JSON, so an integer stays an integer and can
// be handed back to set_pref() as one.
Json to_json(const prefs::Value& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

// An absent key gives null, and set_pref() takes null as removal, so what was read here can be
// written back to restore the key.
Json pref(const std::string& key) {
    const auto found = prefs::all().find(key);
    return found == prefs::all().end() ? Json() : to_json(found->second);
}

Json all_prefs() {
    // Made an object at once, so that an empty save gives an empty table and not null.
    Json table = Json::object();
    for (const auto& [key, value] : prefs::all()) table[key] = to_json(value);
    return table;
}

// The integer test must come before is_number(), which holds for integers too: 3 is saved as an
// integer, 3.5 as a float. A boolean, a list or a table throws before anything is changed.
void set_pref(const std::string& key, const Json& value) {
    if (value.is_null()) {
        prefs::remove(key);
    } else if (value.is_number_integer()) {
        prefs::set_int(key, value.get<std::int64_t>());
    } else if (value.is_number()) {
        prefs::set_float(key, value.get<float>());
    } else if (value.is_string()) {
        prefs::set_string(key, value.get<std::string>());
    } else {
        throw std::invalid_argument("a saved value is an integer, a float, a string or nil");
    }
    // Each call commits by itself, a removal included.
    prefs::commit();
}

// Facts that are not named keep their values. The copy is put back only after finish(), so an
// exception on the way leaves the device as it was.
void set_device(Fields fields) {
    device::Facts facts = device::facts();
    fields.read("language", facts.language).read("country", facts.country).read("memory_mb", facts.memory_mb);
    fields.read("online", facts.online).read("notch", facts.notch).read("utc_offset", facts.utc_offset);
    fields.read("dpi", facts.dpi).read("model", facts.model).finish();
    device::facts() = facts;
}

// The name is checked before the value. Numbers are not told apart as in set_pref(): an integer 3
// is set as the double 3.0.
void set_setting(const std::string& name, const Json& value) {
    if (!settings::has(name)) throw std::invalid_argument("there is no setting '" + name + "'");
    if (value.is_boolean()) {
        settings::set(name, value.get<bool>());
    } else if (value.is_number()) {
        settings::set(name, value.get<double>());
    } else if (value.is_string()) {
        settings::set(name, value.get<std::string>());
    } else {
        throw std::invalid_argument("a setting is a boolean, a number or a string");
    }
}

Json wall_clock(std::optional<double> unix_seconds) {
    if (unix_seconds) clock::set(*unix_seconds);
    const double now = clock::now();
    // A whole number of seconds goes out as unix_seconds() gives it, and only a time such as
    // 1000.5 as a floating-point number.
    return now == std::floor(now) ? Json(clock::unix_seconds()) : Json(now);
}

const Call calls[] = {
    {"asset", asset},       {"set_asset", set_asset}, {"set_description", set_description},
    {"pref", pref},         {"prefs", all_prefs},     {"set_pref", set_pref},
    {"device", set_device}, {"setting", set_setting}, {"clock", wall_clock},
};

}  // namespace
}  // namespace drive
