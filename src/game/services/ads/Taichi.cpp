/*
 * Adds up ad revenue in saved values, so that the totals outlive a restart, and sends an event
 * when a total passes a mark. `InitTaichi` takes thresholds from the cache or the bundled file,
 * then a routine asks the server for newer ones; both go through `Adopt`. After that, each
 * impression is passed to the two `ImpressionSuccess` methods, which keep separate totals.
 */
#include "game/services/ads/Taichi.h"

#include "engine/assets/assets.h"
#include "game/core/GlobalFunc.h"
#include "game/core/util/Util.h"
#include "game/services/DateText.h"
#include "game/services/SavedDouble.h"
#include "game/services/analytics/AnalyticHelper.h"
#include "game/services/cloud/CloudServicesSdk.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/services/analytics.h"
#include "platform/settings.h"

namespace game {
namespace {

using namespace platform::services;

constexpr int threshold_count = 5;
constexpr int lowest_threshold = threshold_count - 1;
constexpr double cent = 0.01f;  // In single precision it is a little less, so that exactly a cent is enough.
constexpr float poll_seconds = 0.1f;
constexpr char currency[] = "USD";
constexpr std::uint64_t most_threshold_bytes = 1 << 20;  ///< Five numbers for each country, many times over.

const SavedText cached_file("Taichi_Json_Data");
const SavedDouble totalRevenue("totalRevenue", "totalRevenue");  // Of the day below.
const SavedText lastRevDate("lastRevDate");
const SavedInt UpRevenueIndex("UpRevenueIndex", lowest_threshold);                  // The next to pass; -1 for none.
const SavedDouble Total_Ads_Revenue("Total_Ads_Revenue", "Total_Ads_Revenue_001");  // Since the last whole cent.

/// Empty when the settings name no server. It holds the access token, so it must stay out of the log.
std::string RemoteFileUrl() {
    std::string bucket = platform::settings::get_string("revenue_thresholds_url");
    if (bucket.empty()) return {};
    // The path added below begins with its own slash.
    if (bucket.ends_with('/')) bucket.pop_back();
    return bucket + "/o/Public%2FTaichi.json.txt?alt=media&token=" +
           platform::http::escape_path(platform::settings::get_string("revenue_thresholds_token"));
}

}  // namespace

REGISTER_COMPONENT(Taichi);

void Taichi::InitTaichi() {
    const std::string cached = cached_file.Get();
    // A cached file that no longer parses falls back to the bundled one. If that is refused too,
    // the table written in the class stays in use.
    if (cached.empty() || !Adopt(cached)) Adopt(assets::text("LocalData/Taichi"));
    start_routine(StartUpdateRevenueJson());
}

Routine Taichi::StartUpdateRevenueJson() {
    const std::string url = RemoteFileUrl();
    if (url.empty()) co_return;
    const platform::http::Request request(url, {.max_body_bytes = most_threshold_bytes});
    while (!request.done()) co_await seconds(poll_seconds);
    // A failed request, or a body that `Adopt` refuses, leaves the current thresholds in force.
    if (request.succeeded()) Adopt(request.body());
}

bool Taichi::Adopt(const std::string& json) try {
    // Parsed into a local first, so a bad file can touch neither the table in use nor the cache.
    Thresholds thresholds = ToDouble(json);
    if (thresholds.empty()) return false;
    revenueDic = std::move(thresholds);
    cached_file.Set(json);
    return true;
} catch (const std::invalid_argument& error) {
    log::warning("Error getting response {}", error.what());
    return false;
}

Taichi::Thresholds Taichi::ToDouble(const std::string& json) {
    const auto countries = platform::try_parse_json(json);
    if (!countries.is_object()) throw std::invalid_argument("the thresholds are no JSON object");
    Thresholds thresholds;
    for (const auto& [country, list] : countries.items()) {
        // A whole number such as `1` is no float in JSON and has the file refused; it must be
        // written `1.0`. One bad country rejects the whole file. Numbers after the fifth are
        // accepted but not read.
        const auto is_float = [](const platform::Json& value) { return value.is_number_float(); };
        if (!list.is_array() || list.size() < threshold_count || !std::all_of(list.begin(), list.end(), is_float))
            throw std::invalid_argument("the thresholds of " + country + " are not five decimal numbers");
        list.get_to(thresholds[country]);
    }
    return thresholds;
}

EventProperties Taichi::InDollars(double revenue) {
    return {{cloud::currency_parameter, currency}, {cloud::value_parameter, revenue}};
}

void Taichi::ResetDayValue() {
    const DateTime now = DateTime::Now();
    const auto last_day = DateText::Parse(lastRevDate.Get());
    if (last_day && !Util::IsNewerDay(now, *last_day)) {
        // A day still to come was saved by a clock since set back: the day's count goes on as today's, and ends tonight
        // rather than on that day.
        if (Util::IsNewerDay(*last_day, now)) lastRevDate.Set(DateText::Day(now));
        return;
    }
    // Reached on a newer day, and when no saved date can be read. The index goes back to the
    // lowest threshold along with the total, so each day climbs from the 50 % mark again.
    totalRevenue.Set(0);
    UpRevenueIndex.Set(lowest_threshold);
    lastRevDate.Set(DateText::Day(now));
}

void Taichi::ImpressionSuccessEvent(double revenue, const std::string& ad_type) {
    const auto thresholds = revenueDic.find(GlobalFunc::GetCountryCode());
    log::info("revenue:{}", revenue);
    if (CloudServicesSdk::IsReady()) {
        cloud::track("Ad_Impression_Revenue",
                     {{cloud::value_parameter, revenue}, {cloud::currency_parameter, currency}, {"ad_type", ad_type}});
    }
    // Without thresholds for the country the impression itself has been sent, but the day's total
    // does not grow.
    if (thresholds == revenueDic.end()) return log::warning("impressionData == null");

    // Must come before the total is read, or the first impression of a day would be added to
    // yesterday's sum.
    ResetDayValue();
    const double total = totalRevenue.Get() + revenue;
    totalRevenue.Set(total);
    // Keeps a larger saved index within the five thresholds.
    const int index = std::min(UpRevenueIndex.Get(), lowest_threshold);
    if (index < 0 || total <= thresholds->second[index]) return;

    // In the US a total of 0.08 passes index 4 (0.073), sends `AdLTV_OneDay_Top50Percent` and
    // moves on to index 3 (0.1). A jump straight to 0.5 also reports only the 50 % mark; the
    // higher ones follow one by one with later impressions.
    const std::string name = fmt::format("AdLTV_OneDay_Top{}Percent", index * 10 + 10);
    AnalyticHelper::FireEvent(name, InDollars(total), true, true);
    UpRevenueIndex.Set(index - 1);
    social::track(name);
}

void Taichi::ImpressionSuccessRevenue001Event(double revenue) {
    const double total = Total_Ads_Revenue.Get() + revenue;
    log::info("Total_Ads_Revenue_001:{}", total);
    // The event carries the whole sum, so no remainder is kept: 0.004 + 0.007 sends 0.011, and the
    // count starts again from 0.
    Total_Ads_Revenue.Set(total < cent ? total : 0);
    if (total >= cent && CloudServicesSdk::IsReady())
        cloud::track("Total_Ads_Revenue_001", {{cloud::value_parameter, total}, {cloud::currency_parameter, currency}});
}

}  // namespace game
