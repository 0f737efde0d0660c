/// Local notifications. The stand-in keeps their schedule in notifications.json in the data folder.
#pragma once

#include <cstdint>
#include <string>

namespace platform::services::notifications {

struct Notification {
    int id = 0;
    std::string receiver, event;  ///< Who hears that it was opened, and under which name.
    double delay_seconds = 0;
    double interval_seconds = 0;  ///< 0 for one that does not repeat.
    std::string title, text;
    std::uint32_t background = 0;  ///< 0xRRGGBBAA.
    bool sound = false, vibrate = false, lights = false;
    std::string big_icon, channel;
};

/// Replaces a pending one of the same id.
void send(const Notification& notification);
void cancel(int id);
/// Removes those that have already appeared.
void clear_shown();

}  // namespace platform::services::notifications
