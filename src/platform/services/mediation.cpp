/*
 * Plays an ad network from the script in `stand_ins`: whether an ad is found, whether it can be
 * displayed and what it pays. Full-screen ads go from `load` to `show` to a card, and a banner has
 * its own state of loaded and wanted. Stages reach the one listener through `report`, mostly from
 * answers queued with `detail::later`. A reset forgets the units, the banner and the listener.
 */
#include "platform/services/mediation.h"

#include <map>
#include <utility>

#include "platform/log.h"
#include "platform/services/internal.h"

namespace platform::services {
namespace mediation {
namespace {

using stand_ins::Rewarded;
using stand_ins::script;

constexpr int no_fill = 204, cannot_display = -1;  // Error codes.
constexpr double no_fill_seconds = 1;              // Finding nothing takes a network longest.

struct Unit {
    bool loading = false;
    /// A load has reached the network. Readiness also asks the script, so that a change of script counts at once.
    bool requested = false;
    std::optional<double> last_revenue;
};

struct Banner {
    std::string unit;
    bool loaded = false;
    bool wanted = false;
};

struct State {
    std::function<void(const Report&)> listener;
    std::map<std::string, Unit> units;
    Banner banner;
    std::string user_id;
    bool verbose = false;
} state;

const detail::OnReset forget([] { state = {}; });

void report(const Report& report) {
    if (state.verbose) log::info("[ads] unit {} reached stage {}", report.unit, static_cast<int>(report.stage));
    if (state.listener) state.listener(report);
}

bool has_fill(Format format) {
    // `skip` and `fail` count as filled: such an ad loads and is ready, and differs only once it
    // is shown.
    if (format == Format::rewarded) return script().rewarded != Rewarded::none;
    return format == Format::banner ? script().has_banner : script().has_interstitial;
}

void finish_load(Format format, const std::string& unit) {
    // Cleared before the report, so that a listener may call `load` again from inside it.
    state.units[unit].loading = false;
    report(has_fill(format) ? Report{format, Stage::loaded, unit} : Report{format, Stage::load_failed, unit, no_fill});
}

bool put_on_screen(Format format, const std::string& unit) {
    const bool rewarded = format == Format::rewarded;
    if (rewarded && script().rewarded == Rewarded::fail) return false;
    // Settled when the ad goes up, so a script changed while it plays does not alter the reward.
    // The reward is reported before `hidden`, so a listener that hears `hidden` already knows
    // whether it was earned.
    const bool pays = rewarded && script().rewarded == Rewarded::reward;
    const auto kind = rewarded ? stand_ins::CardKind::rewarded : stand_ins::CardKind::interstitial;
    return detail::show_card(kind, [=](bool completed) {
        if (pays && completed) report({format, Stage::rewarded, unit});
        report({format, Stage::hidden, unit});
    });
}

void pay_for_banner() {
    // The unit and the amount are copied now; a later change of banner or script does not touch
    // this payment.
    detail::later([paid = Report{Format::banner, Stage::revenue_paid, state.banner.unit, 0, script().banner_revenue}] {
        report(paid);
    });
}

}  // namespace

void start(const std::string&, const std::vector<std::string>& units, std::function<void()> started) {
    // `try_emplace` leaves a unit that is already known as it is. Other functions add unknown
    // units when they index the map.
    for (const auto& unit : units) state.units.try_emplace(unit);
    detail::later(std::move(started));
}

void listen(std::function<void(const Report&)> listener) {
    state.listener = std::move(listener);
}

void set_user_id(const std::string& id) {
    state.user_id = id;
}

bool is_ready(Format format, const std::string& unit) {
    return state.units[unit].requested && has_fill(format);
}

void load(Format format, const std::string& unit) {
    // A second load of a unit that is still loading is dropped, and gets no report of its own.
    if (std::exchange(state.units[unit].loading, true)) return;
    // Queued ahead of `finish_load`. With a fill both fall due in the same poll and run in this
    // order, so a listener that hears `loaded` finds `is_ready` true. Without one, the failure
    // comes after `no_fill_seconds`.
    detail::later([unit] { state.units[unit].requested = true; });
    detail::later([=] { finish_load(format, unit); }, has_fill(format) ? 0 : no_fill_seconds);
}

void show(Format format, const std::string& unit, const std::string& placement) {
    log::info("[ads] showing unit {} at placement {}", unit, placement);
    const bool displayed = is_ready(format, unit) && put_on_screen(format, unit);
    // Cleared even when the display failed, so either way the unit needs another `load` before it
    // can be shown.
    state.units[unit].requested = false;
    if (displayed) {
        state.units[unit].last_revenue = script().revenue;
        detail::later([=] { report({format, Stage::displayed, unit}); });
    } else {
        detail::later([=] { report({format, Stage::display_failed, unit, cannot_display}); });
    }
}

std::optional<double> last_revenue(const std::string& unit) {
    return state.units[unit].last_revenue;
}

void create_banner(const std::string& unit, const BannerOptions&) {
    state.banner.unit = unit;
    detail::later([unit] {
        state.banner.loaded = has_fill(Format::banner);
        finish_load(Format::banner, unit);
        // `show_banner` pays nothing while the banner has not loaded, so one that was wanted
        // beforehand is paid for here.
        if (stand_ins::banner_visible()) pay_for_banner();
    });
}

void show_banner(const std::string& unit) {
    // Showing a banner that is already wanted does nothing; after `hide_banner`, the next show
    // pays again.
    if (unit != state.banner.unit || std::exchange(state.banner.wanted, true)) return;
    if (state.banner.loaded) pay_for_banner();
}

void hide_banner(const std::string& unit) {
    if (unit == state.banner.unit) state.banner.wanted = false;
}

void set_verbose(bool verbose) {
    state.verbose = verbose;
}

void open_debugger() {
    log::info("[ads] user \"{}\"", state.user_id);
    for (const auto& [name, unit] : state.units)
        log::info("[ads] unit {}: loading {}, requested {}", name, unit.loading, unit.requested);
}

}  // namespace mediation

bool stand_ins::banner_visible() {
    // The script is asked each time, so turning `has_banner` off hides a loaded banner at once.
    return mediation::state.banner.loaded && mediation::state.banner.wanted && script().has_banner;
}

}  // namespace platform::services
