/// The host activity: the side of the app that shows its own full-screen ads and reports back to the ad layer.
#pragma once

namespace platform::activity {

/// Shows the activity's own rewarded interstitial.
void show_rewarded_interstitial();

/// Holds app-open ads back for that long.
void set_open_ad_wait(int seconds);

}  // namespace platform::activity
