/// Schedules two daily notifications when the app loses focus, and takes them back when it regains it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/prelude.h"

namespace game {

/// The file pushconfig.txt: seven fields, one to a line. On such a line, a tab begins a comment.
struct PushConfig {
    std::string version;
    std::string pushtimeA;  ///< The two times of day: "10:30,20:00".
    std::string pushtimeB, pushtimeC, PushA, PushB, PushC;

    /// Nothing when fields are missing.
    static std::optional<PushConfig> Parse(std::string_view text);
};

class DailyPush : public Component {
public:
    static void ClearNotifications();
    static void Stop(int id);
    void DailyRewardPush() const;

private:
    struct TimeOfDay {
        int hour, minute;
        /// From "20:00".
        static std::optional<TimeOfDay> Parse(std::string_view text);
    };

    static constexpr int EnergyPushID = 2, WelcomePushID = 3;  ///< No longer sent, but still cancelled.
    static constexpr int MusicPushID = 5, UniversalPushID = 6;

    void on_start() override;
    void on_focus(bool focused) override;
    Routine TaskGetPushConfig();
    static void OnceDailyPush(TimeOfDay time, std::string_view titleKey, std::string_view contentKey, int pushId);

    std::optional<PushConfig> pushConfig;
};

}  // namespace game
