/*
 * Gathers facts about the machine into one shared record and wraps the system services for the
 * browser, screen rotation and vibration. `detect` overwrites the defaults in that record, and
 * later calls such as `safe_area` read whatever it holds at that moment. Vibrations are also
 * recorded apart from the motor, so they can be counted on a device that has none.
 */
#include "platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/files.h"

#include "platform/log.h"

namespace platform::device {
namespace {

constexpr std::pair<std::string_view, std::string_view> language_names[] = {
    {"ar", "Arabic"},    {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},  {"el", "Greek"},
    {"en", "English"},   {"es", "Spanish"},   {"fi", "Finnish"},    {"fr", "French"},  {"he", "Hebrew"},
    {"hi", "Hindi"},     {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},   {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}};

constexpr float rumble_strength = 0.75f;
constexpr std::int64_t longest_rumble_ms = 10'000;

Vibrations vibration_record;

void detect_locale(Facts& facts) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // Without a preferred locale, the language and country keep their earlier values.
    if (locales && locales[0].language) {
        // The country is set first because the name of the language can depend on it.
        facts.country = locales[0].country ? locales[0].country : "";
        facts.language = language_name(locales[0].language, facts.country);
    }
    SDL_free(locales);
}

bool has_network() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, so the pointer is checked before its family is
        // read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Loopback is left out because it runs even on a machine with no connection. An interface
        // that passes shows a network, not that the internet can be reached.
        const bool running = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        found = found || (running && (family == AF_INET || family == AF_INET6));
    }
    freeifaddrs(interfaces);
    return found;
}

int local_utc_offset() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // The offset includes daylight saving time if it is in force now, and stays as it is until the
    // next `detect`.
    return static_cast<int>(parts.tm_gmtoff);
}

std::string model_name() {
    const std::string name = files::read("/sys/class/dmi/id/product_name").value_or("");
    const std::string first_line = name.substr(0, name.find('\n'));
    // Where the system offers no product name, the platform's name stands in.
    return first_line.empty() ? SDL_GetPlatform() : first_line;
}

/// Null unless the window has started the haptic system and it found a motor.
SDL_Haptic* motor() {
    // This check comes before the static below, so that a call made too early does not fix the
    // result as null. Once the haptic system is up, the motor is looked for a single time and the
    // answer, even null, is kept.
    if (!SDL_WasInit(SDL_INIT_HAPTIC)) return nullptr;
    static SDL_Haptic* const opened = [] {
        SDL_Haptic* haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
        return haptic && SDL_HapticRumbleInit(haptic) == 0 ? haptic : nullptr;
    }();
    return opened;
}

}  // namespace

Facts& facts() {
    static Facts current;
    return current;
}

void detect() {
    Facts& current = facts();
    detect_locale(current);
    current.memory_mb = SDL_GetSystemRAM();
    current.online = has_network();
    current.model = model_name();
    current.utc_offset = local_utc_offset();
}

std::string language_name(std::string_view language_code, std::string_view country_code) {
    // Chinese is the one language whose name depends on the country: "TW" gives
    // "ChineseTraditional", while "CN" or an empty country gives "ChineseSimplified".
    if (language_code == "zh") {
        const bool traditional = country_code == "TW" || country_code == "HK" || country_code == "MO";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [code, name] : language_names) {
        if (code == language_code) return std::string(name);
    }
    return "Unknown";
}

Area safe_area() {
    const glm::ivec2 size = screen_size();
    // The origin is at the bottom left, so a shorter height cuts off the top: 960 pixels with a
    // notch of 60 leave 900. The clamp keeps the height from going below zero or past the screen.
    return {0, 0, size.x, size.y - std::clamp(facts().notch, 0, size.y)};
}

std::string app_version() {
    return SKERRY_VERSION;
}

std::string app_id() {
    return "games.skerry.app";
}

void allow_only_portrait() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
}

void open_url(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log::warning("Cannot open {}: {}", url, SDL_GetError());
}

void vibrate(std::int64_t milliseconds) {
    // The request is recorded before any check, so zero lengths and devices without a motor count
    // too.
    vibration_record = {vibration_record.count + 1, milliseconds};
    if (milliseconds <= 0) return;
    if (SDL_Haptic* haptic = motor()) {
        // The cap is applied before the cast, so a huge length cannot wrap round in 32 bits.
        SDL_HapticRumblePlay(haptic, rumble_strength, static_cast<Uint32>(std::min(milliseconds, longest_rumble_ms)));
    }
}

void stop_vibrating() {
    if (SDL_Haptic* haptic = motor()) SDL_HapticRumbleStop(haptic);
}

Vibrations vibrations() {
    return vibration_record;
}

}  // namespace platform::device
