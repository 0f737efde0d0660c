/// The ad-mediation service: loads and shows the ads of named units, and reports what became of them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::services {

enum class BannerPosition { top_center, bottom_center };

namespace mediation {

enum class Format { interstitial, rewarded, banner };
enum class Stage { loaded, load_failed, displayed, display_failed, clicked, rewarded, hidden, revenue_paid };

struct Report {
    Format format;
    Stage stage;
    std::string unit;
    int error_code = 0;  ///< Of the two failures.
    double revenue = 0;  ///< Of `revenue_paid`, in US dollars; negative when unknown.
};

void start(const std::string& key, const std::vector<std::string>& units, std::function<void()> started);
void listen(std::function<void(const Report&)> listener);
void set_user_id(const std::string& id);

// Full-screen ads. Showing one uses it up.
bool is_ready(Format format, const std::string& unit);
void load(Format format, const std::string& unit);
void show(Format format, const std::string& unit, const std::string& placement);
/// Of the unit's last ad, in US dollars; nothing before the first.
std::optional<double> last_revenue(const std::string& unit);

struct BannerOptions {
    BannerPosition position = BannerPosition::bottom_center;
    std::string placement;
    std::vector<std::pair<std::string, std::string>> extra_parameters;
    std::string background;  ///< "#RRGGBBAA".
};

/// Loads it; it stays out of sight until it is shown.
void create_banner(const std::string& unit, const BannerOptions& options);
void show_banner(const std::string& unit);
void hide_banner(const std::string& unit);

void set_verbose(bool verbose);
void open_debugger();

}  // namespace mediation
}  // namespace platform::services
