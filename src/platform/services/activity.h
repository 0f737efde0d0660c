/// The host activity: the side of the app that shows full-screen ads of its own, and knows the phone it runs on.
#pragma once

#include <functional>
#include <string>

namespace platform::services::activity {

// The rewarded interstitial.

enum class Stage { loaded, load_failed, showed, failed_to_show, earned_reward, dismissed };

void listen(std::function<void(Stage)> listener);
void show_rewarded_interstitial();

// App-open ads.

/// `may_show` is asked, with the count of such questions, when the app comes back to the front; `shown` follows an ad.
void listen_for_open_ads(std::function<void(const std::string& index)> may_show,
                         std::function<void(const std::string& page)> shown);
void show_open_ad_if_available();
/// Holds app-open ads back for that long.
void set_open_ad_wait(int seconds);

// The phone.

void create_shortcut();
/// Whether the SIM card, or else the device's own region, is that of mainland China.
bool sim_is_in_china();
bool device_is_in_china();

}  // namespace platform::services::activity
