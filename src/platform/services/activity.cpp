/*
 * Acts out the host activity from a script: requests for ads go to the one shared card, and their
 * outcome is reported to the listeners kept in the state. A report without a listener is dropped.
 * App-open ads begin with a question from `detail::offer_open_ad`, which the listener can answer
 * by asking for the ad.
 */
#include "platform/services/activity.h"

#include <utility>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/services/internal.h"

namespace platform::services {
namespace activity {
namespace {

using stand_ins::CardKind;
using stand_ins::Rewarded;

struct State {
    std::function<void(Stage)> listener;
    std::function<void(const std::string&)> may_show_open_ad, open_ad_shown;
    int open_ad_questions = 0;
    double open_ads_held_until = 0;
} state;

const detail::OnReset forget([] { state = {}; });

void report(Stage stage) {
    if (state.listener) state.listener(stage);
}

}  // namespace

void listen(std::function<void(Stage)> listener) {
    state.listener = std::move(listener);
    detail::later([] { report(Stage::loaded); });
}

void show_rewarded_interstitial() {
    const Rewarded outcome = stand_ins::script().rewarded;
    // A scripted failure is tested first, so it never takes up the card. A card already showing
    // also ends in `failed_to_show`.
    const bool shown = outcome != Rewarded::fail && detail::show_card(CardKind::rewarded, [outcome](bool completed) {
                           // A scripted skip earns nothing even if the card ran to its end, and
                           // neither does closing it early.
                           if (completed && outcome != Rewarded::skip) report(Stage::earned_reward);
                           report(Stage::dismissed);
                           report(Stage::loaded);
                       });
    detail::later([shown] { report(shown ? Stage::showed : Stage::failed_to_show); });
}

void listen_for_open_ads(std::function<void(const std::string&)> may_show,
                         std::function<void(const std::string&)> shown) {
    state.may_show_open_ad = std::move(may_show);
    state.open_ad_shown = std::move(shown);
}

void show_open_ad_if_available() {
    if (!stand_ins::script().has_interstitial || !detail::show_card(CardKind::app_open, [](bool) {})) return;
    detail::later([] {
        if (state.open_ad_shown) state.open_ad_shown("resume");
    });
}

void set_open_ad_wait(int seconds) {
    // A new wait replaces the old one, even with an earlier end: 60 seconds set at 100 hold until
    // 160, but 5 set at 110 cut that to 115.
    state.open_ads_held_until = clock::now() + seconds;
}

void create_shortcut() {
    log::info("This system has no home screen to put a shortcut on.");
}

bool sim_is_in_china() {
    return false;  // There is no SIM card here.
}

bool device_is_in_china() {
    return device::facts().country == "CN";
}

}  // namespace activity

void detail::offer_open_ad() {
    auto& state = activity::state;
    // A question held back here is not counted, so the numbers passed on run 1, 2, 3 without gaps.
    if (!state.may_show_open_ad || stand_ins::card() || clock::now() < state.open_ads_held_until) return;
    state.may_show_open_ad(std::to_string(++state.open_ad_questions));
}

}  // namespace platform::services
