/// The back door of the local stand-ins: how the next ads go, what is on the screen, and what was reported.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/event.h"
#include "platform/services/notifications.h"

namespace platform::services::stand_ins {

enum class Rewarded {
    reward,  ///< Plays, and pays if it is watched to the end.
    skip,    ///< Plays, and never pays.
    fail,    ///< Is ready, but cannot be displayed.
    none,    ///< The network has no ad. The activity still has its own.
};

struct Script {
    Rewarded rewarded = Rewarded::reward;
    bool has_interstitial = true;
    bool has_banner = true;
    double seconds = 5;            ///< A full-screen ad closes by itself after this long.
    double revenue = 0;            ///< US dollars for each full-screen ad.
    double banner_revenue = 0;     ///< The same for each time that the banner comes into view.
    int failing_cloud_checks = 0;  ///< That many of the next dependency checks fail.
};
Script& script();

enum class CardKind { interstitial, rewarded, app_open };

/// The full-screen ad.
struct Card {
    CardKind kind;
    double seconds;
    double seconds_left;
};
std::optional<Card> card();
/// The close button: the ad ends early, without its reward.
void close_card();
bool banner_visible();

/// Hears every analytics event from now on, also after a `reset`. May be empty.
void watch_events(std::function<void(const Event&)> watcher);

/// What the schedule file holds, by id.
std::vector<notifications::Notification> pending_notifications();

}  // namespace platform::services::stand_ins
