/// Facts about the device and the app. They keep the defaults below until the real game detects them.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::device {

struct Facts {
    /// The system language by its English name: "German", "ChineseSimplified", "ChineseTraditional", or "Unknown".
    std::string language = "English";
    std::string country = "US";  ///< Two capitals, or empty when the locale names none.
    int memory_mb = 4096;
    bool online = false;
    int notch = 0;  ///< Pixels at the top of the screen that a camera cut-out covers.
    float dpi = 160;
    std::string model = "Desktop";
    int utc_offset = 0;                ///< Seconds that local time is ahead of UTC.
    glm::ivec2 screen_size{540, 960};  ///< Pixels. The window keeps it current.
};

/// Writable, for the window, the driver and tests.
Facts& facts();

/// Reads all facts but the screen's from the machine.
void detect();

/// The name that `Facts::language` uses for a locale's language and country codes, such as "zh" and "TW".
std::string language_name(std::string_view language_code, std::string_view country_code);

inline glm::ivec2 screen_size() {
    return facts().screen_size;
}

/// Pixels from the bottom left.
struct Area {
    int x, y, width, height;
};

/// The part of the screen that no notch covers.
Area safe_area();

std::string app_version();
std::string app_id();

/// Lets the screen turn upside down, but not on its side.
void allow_only_portrait();

/// Shows a web page in the system's browser.
void open_url(const std::string& url);

/// Shakes the device if it can.
void vibrate(std::int64_t milliseconds);
void stop_vibrating();

/// Every vibration asked for so far, whether or not the device has a motor.
struct Vibrations {
    int count = 0;
    std::int64_t last_milliseconds = 0;
};
Vibrations vibrations();

}  // namespace platform::device
