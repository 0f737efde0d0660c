/*
 * Maps each supported type of saved value onto the integer, float or string calls of the
 * preference store. The branch is picked at compile time, and Get and Set must agree on the form
 * for every type.
 */
#include "game/data/Saved.h"

#include <type_traits>

#include "engine/base/text.h"
#include "platform/prefs.h"

namespace game {

namespace prefs = platform::prefs;

namespace {

Amount ReadDecimal(const std::string& key, Amount fallback) {
    // The default goes in as text, so an absent key parses back to it and is not reported. Only
    // stored text that fails to parse is.
    const std::string text = prefs::get_string(key, fallback.to_string());
    if (const auto value = try_parse_amount(text)) return *value;
    prefs::report_unreadable(key, "is not a number");
    return fallback;
}

}  // namespace

template <class T>
T Saved<T>::Get() const {
    if constexpr (std::is_same_v<T, int>) {
        return prefs::get_int(key_, fallback_);
    } else if constexpr (std::is_same_v<T, bool>) {
        return prefs::get_int(key_, fallback_) == 1;
    } else if constexpr (std::is_same_v<T, float>) {
        return prefs::get_float(key_, fallback_);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return prefs::get_string(key_, fallback_);
    } else {
        return ReadDecimal(key_, fallback_).value();
    }
}

template <class T>
void Saved<T>::Set(const T& value) const {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>) {
        prefs::set_int(key_, value);
    } else if constexpr (std::is_same_v<T, float>) {
        prefs::set_float(key_, value);
    } else {
        // Text, amounts and 64-bit counts all end up here; the last two are read back through
        // ReadDecimal.
        prefs::set_string(key_, fmt::format("{}", value));
    }
}

template <class T>
bool Saved<T>::Exists() const {
    return prefs::has(key_);
}

template <class T>
void Saved<T>::Delete() const {
    prefs::remove(key_);
}

// The template bodies are visible only in this file, so a new value type needs its own line here
// or its users will not link.
template class Saved<int>;
template class Saved<bool>;
template class Saved<float>;
template class Saved<std::string>;
template class Saved<Amount>;
template class Saved<std::int64_t>;

}  // namespace game
