/*
 * Reads the push configuration once at start, then schedules two notifications at each loss of
 * focus and cancels them when focus returns. The times come from pushtimeA and are parsed anew
 * each time, while titles and texts are looked up by key as the notification is sent. Until the
 * file has been read, or if it cannot be parsed, losing focus schedules nothing.
 */
#include "game/services/device/DailyPush.h"

#include "engine/base/text.h"
#include "game/core/time/DateTime.h"
#include "game/core/time/TimeTool.h"
#include "game/ui/text/LanguagesManager.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/services/notifications.h"

namespace game {
namespace {

namespace notifications = platform::services::notifications;

constexpr char pushconfigname[] = "pushconfig.txt";
constexpr char title_suffix[] = "\U0001F48E\U0001F48E\U0001F48E";  // Gems.
constexpr char text_suffix[] = "\U0001F608\U0001F608\U0001F608";   // Imps.

constexpr std::uint64_t most_config_bytes = 1 << 20;  // A few lines of times and texts.

/// A downloaded copy wins over the shipped one, unless it is one that is not read at all.
platform::files::Path ConfigFile() {
    const auto downloaded = platform::files::data_folder() / "_assets" / pushconfigname;
    const auto shipped = platform::files::shipped_folder() / pushconfigname;
    std::error_code ignored;
    // The error_code form does not throw, so a path that cannot be examined counts as absent and
    // the shipped file is used.
    if (!exists(downloaded, ignored)) return shipped;
    try {
        platform::files::check_regular(downloaded, most_config_bytes);
        return downloaded;
    } catch (const platform::files::Refused& refusal) {
        log::warning("{}; the shipped {} is used", refusal.what(), pushconfigname);
        return shipped;
    }
}

}  // namespace

REGISTER_COMPONENT(DailyPush);

std::optional<PushConfig> PushConfig::Parse(std::string_view text) {
    constexpr std::size_t field_count = 7;
    // "\r\n" has to be replaced first. In the other order each one would become two line breaks,
    // and the empty fields between them would shift all that follow.
    const std::string lines = replace_all(replace_all(text, "\r\n", "\n"), "\r", "\n");
    auto fields = split(lines, '\n');
    // With too few lines for a field each, tabs part the fields as well.
    if (fields.size() < field_count) fields = split(replace_all(lines, "\t", "\n"), '\n');
    if (fields.size() < field_count) return std::nullopt;
    // "10:30,20:00\tnote" becomes "10:30,20:00". Without a tab, find returns npos and substr keeps
    // the whole field, which is also what happens after the split at tabs above.
    for (std::string& field : fields) field = field.substr(0, field.find('\t'));
    return PushConfig{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
}

std::optional<DailyPush::TimeOfDay> DailyPush::TimeOfDay::Parse(std::string_view text) {
    const auto parts = split(text, ':');
    if (parts.size() < 2) return std::nullopt;
    // The -1 stands for a part that is not a number, so the range check below refuses "ab:10" just
    // as it does "24:00". Parts after the second are ignored.
    const int hour = try_parse_int(parts[0]).value_or(-1), minute = try_parse_int(parts[1]).value_or(-1);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
    return TimeOfDay{hour, minute};
}

void DailyPush::on_start() {
    ClearNotifications();
    start_routine(TaskGetPushConfig());
    object().keep_across_scenes();
}

void DailyPush::on_focus(bool focused) {
    if (focused) {
        ClearNotifications();
    } else {
        DailyRewardPush();
    }
}

Routine DailyPush::TaskGetPushConfig() {
    const platform::http::Request request(platform::http::file_url(ConfigFile()),
                                          {.max_body_bytes = most_config_bytes});
    co_await until([&] { return request.done(); });
    if (request.succeeded()) pushConfig = PushConfig::Parse(request.body());
    if (!pushConfig)
        log::warning("[ERROR]本地文件出现问题{}", request.succeeded() ? "too few fields" : request.error());
}

void DailyPush::ClearNotifications() {
    log::info("[LNPush]clear push");
    notifications::clear_shown();
    for (const int id : {EnergyPushID, WelcomePushID, MusicPushID, UniversalPushID}) Stop(id);
}

void DailyPush::Stop(int id) {
    notifications::cancel(id);
}

void DailyPush::DailyRewardPush() const {
    if (!pushConfig) return;
    const auto times = split(pushConfig->pushtimeA, ',');
    const auto first = TimeOfDay::Parse(times[0]);
    const auto second = times.size() > 1 ? TimeOfDay::Parse(times[1]) : std::nullopt;
    // Both times must parse or neither notification is sent: "10:30" alone only logs the warning.
    if (!first || !second)
        return log::warning("{}: \"{}\" is not two times of day", pushconfigname, pushConfig->pushtimeA);
    OnceDailyPush(*first, "pushtitle", "pushcontent", MusicPushID);
    OnceDailyPush(*second, "pushtitle1", "pushcontent1", UniversalPushID);
}

void DailyPush::OnceDailyPush(TimeOfDay time, std::string_view titleKey, std::string_view contentKey, int pushId) {
    const DateTime now = DateTime::Now();
    const auto today = now.Date();
    // Once its hour has begun, the notification waits for tomorrow and then comes daily.
    const bool daily = today.hour >= time.hour;
    // Serves as the repeat interval and as the shift of the first delay. For 20:00, at 19:50 the
    // delay is 600 s with no repeat. At 20:10 the difference is -600 s, and the added day moves it
    // to 20:00 tomorrow, repeating daily. Only hours are compared, so at 20:10 a time of 20:30
    // waits for tomorrow too.
    const double interval = daily ? TimeTool::DAY : 0;
    // Cancels what is still scheduled under this id before the daily notification takes it over.
    if (daily) Stop(pushId);
    notifications::send({
        .id = pushId,
        .receiver = "AndroidCallback",
        .event = daily ? "Reward" : "Music",
        .delay_seconds = DateTime::From({today.year, today.month, today.day, time.hour, time.minute}) - now + interval,
        .interval_seconds = interval,
        .title = UILocalization::Name(titleKey) + title_suffix,
        .text = UILocalization::Name(contentKey) + text_suffix,
        .background = 0x01010101,
        .big_icon = "bigicon",
        .channel = "default",
    });
}

}  // namespace game
