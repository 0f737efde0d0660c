/// Fans an event out to the mobile, cloud and attribution services, and counts sessions.
#pragma once

#include "game/core/prelude.h"
#include "game/services/analytics/EventProperties.h"

namespace game {

enum class Event_Type;

class AnalyticHelper : public Component {
public:
    static inline Ref<AnalyticHelper> instance;

    /// Adds "u" (1 for a returning user) and, when `paged`, the current page as "p". Lost before the component exists.
    static void FireEvent(const std::string& type, EventProperties data = {}, bool paged = true,
                          bool reportAttribution = true);
    static void FireEvent(Event_Type type, EventProperties data, bool paged, bool reportAttribution);
    /// Delivers the event as it is.
    static void LogEvent(const std::string& name, const EventProperties& param, bool reportAttribution);

    void SetCurrentLocation(std::string location) { currentLocation = std::move(location); }
    /// Makes it the current page, and reports that.
    static void SetLocaltion(const std::string& location);
    static void FirstShowWndEvnet(const std::string& name);
    static void SongEvent(Event_Type type, int songId, const EventProperties& data, bool reportAttribution);
    static void EquipEvent(Event_Type type, const std::string& equip);

    // The mobile service's own reports.
    static void SetUserProperty(const std::string& uid);
    static void SetUserLevel(int level);
    static void StartLevel(const std::string& level);
    static void FailLevel(const std::string& level);
    static void FinishLevel(const std::string& level);
    static void Pay(double cash, int source, double coin);
    static void Cost(const std::string& item, int amount, int price);
    static void Use(const std::string& item, int amount, int price);
    static void Bonus(const std::string& item, int amount, int price, int source);
    static void PageBegin(const std::string& pageName);
    static void PageEnd(const std::string& pageName);

    void describe(Fields& fields) override;

private:
    void on_create() override;
    void on_pause(bool paused) override;
    void Initialize();
    void BeginSession();

    bool Debug = false;             ///< The mobile service logs what it sends.
    float sessionTimeMinutes = 30;  ///< A longer break begins a new session.
    std::string currentLocation;
    int mUseType = 0;  ///< 1 from the second run of an install on.

    int sessionID = 0;  ///< Sessions begun in this run, after the first.
    float sessionDuration = 0, playDuration = 0;
    double startActiveTime = 0;  ///< When the app last came to the front, by the steady clock.
    double lastActiveTime = 0;   ///< When it last left it, by the wall clock.
};

}  // namespace game
