/// Measures ad revenue: each impression, every cent, and the day's total against the best earners of the country.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/services/analytics/EventProperties.h"

namespace game {

class Taichi : public MonoSingleton<Taichi> {
public:
    /// By country: the day's revenue in US dollars that marks its top 10, 20, 30, 40 and 50 % of users.
    using Thresholds = std::map<std::string, std::vector<double>>;

    /// Loads the thresholds, and asks the server for newer ones.
    void InitTaichi();
    /// Reports one impression, and at most one threshold that the day's total has passed.
    void ImpressionSuccessEvent(double revenue, const std::string& ad_type);
    /// Reports each time that a cent has come together.
    void ImpressionSuccessRevenue001Event(double revenue);

    /// Reads a threshold file. Throws unless each country has five numbers, written with a decimal point.
    static Thresholds ToDouble(const std::string& json);
    /// The properties of a revenue event.
    static EventProperties InDollars(double revenue);

private:
    Routine StartUpdateRevenueJson();
    /// Makes a file the one in use, and caches it. False when it is malformed or empty.
    bool Adopt(const std::string& json);
    static void ResetDayValue();

    Thresholds revenueDic = {
        {"US", {0.305, 0.193, 0.136, 0.1, 0.073}},
        {"VN", {0.049, 0.03, 0.02, 0.015, 0.011}},
        {"RU", {0.053, 0.033, 0.023, 0.017, 0.012}},
    };
};

}  // namespace game
