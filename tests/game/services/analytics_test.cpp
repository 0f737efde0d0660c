#include "engine/scene/frame.h"
#include "game/data/features/CollectorDataManager.h"
#include "game/services/ads/Taichi.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/services/analytics/AnalyticHelper.h"
#include "game/services/cloud/CloudServicesSdk.h"
#include "game/services/cloud/RemoteData.h"
#include "game/services/device/AndroidTool.h"
#include "game/services/device/DeviceTypeChecker.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "services_test.h"

using namespace game;
using namespace platform;
using services::Properties;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, StartUpAndPlayTimeAreReported) {
    start();
    EXPECT_THAT(names("event"), ElementsAre("device_active", "game_start", "vexel_open"));
    EXPECT_THAT(names("attribution"), ElementsAre("af_install"));
    EXPECT_EQ(prefs::get_int("total_game_play"), 2);
    // Second 1,700,000,000 of Unix time in UTC, written with full-width colons, so a search with
    // plain ones would not match.
    EXPECT_THAT(*files::read(data_folder() / "analytics/profile.json"), HasSubstr("2023-11-14 22：13：20："));

    wait(8.5f);
    away(29 * 60);
    // The 8.5 seconds of waiting and the time spent in start-up make about 10. The 29 minutes away
    // are not part of it.
    EXPECT_NEAR(std::get<double>(last("event", "vexel_end").front().second), 10, 0.1);
    EXPECT_NEAR(prefs::get_float("session_duration"), 10, 0.1);
    EXPECT_EQ(last("event", "vexel_open").front().second, services::Property(true));
    // The limit for resuming a session lies between the two absences: after 29 minutes the session
    // goes on and no id is saved, after 31 a new one begins with id 1.
    EXPECT_FALSE(prefs::has("session_id"));
    away(31 * 60);
    EXPECT_EQ(prefs::get_int("session_id"), 1);

    wait(5);
    restart();
    EXPECT_NEAR(std::stod(prefs::get_string("total_game_time")), 15, 0.1);
    // Neither device_active nor af_install comes again: they belong to the first start of an
    // installation.
    EXPECT_THAT(names("event"), ElementsAre("game_start", "vexel_open"));
    AnalyticHelper::FireEvent("again");
    EXPECT_EQ(last("mobile", "again"), (Properties{{"u", 1}}));
}

TEST_F(AnalyticsTest, QuittingFromTheBackgroundAddsNoPlayTime) {
    start();
    set_paused(true);
    // The hour passes while the game is paused. Quitting closes the count of play time once more
    // and must not add that hour, so just the moments of start-up remain.
    clock::set(clock::now() + 3600);
    quit_and_reopen();
    EXPECT_LT(std::stod(prefs::get_string("total_game_time")), 2);
}

TEST_F(AnalyticsTest, PlayTimesCountOnlyTheTimeInFrontWhereverTheWallClockIsSet) {
    prefs::set_string("total_game_time", "-85775");  // As a clock set back left it in older saves.
    start();
    AnalyticDataHelper::SetRoadlock("1_2");
    // A time worked out from the negative total would be negative too. It is reported as zero.
    EXPECT_EQ(last("event", "Roadlock").at(1), (std::pair<std::string, services::Property>{"time", 0.0}));
    away(1);
    const auto total = [] { return std::stod(prefs::get_string("total_game_time")); };
    const double before = total(), session_before = prefs::get_float("session_duration");
    // The tolerance spans 0 to 3 seconds, so the old negative total must have been dropped and not
    // added to.
    EXPECT_NEAR(before, 1.5, 1.5);
    const double right = clock::now();
    // In each pair the clock is set to the first value and a second later to the second: a day
    // back and left there, ten years ahead and put right, and back to zero.
    const double moves[][2] = {{right - 86400, right - 86400}, {right + 3650 * 86400.0, right}, {0, 0}};
    for (const auto& [first, then] : moves) {
        wait(2);
        clock::set(first);
        wait(1);
        clock::set(then);
        wait(1);
        // Each round plays 2 + 1 + 1 = 4 seconds, and going away reports them. The 60 seconds away
        // do not count, so three rounds add 12 to the total and to the session.
        away(60);
        EXPECT_NEAR(std::get<double>(last("event", "vexel_end").front().second), 4, 0.1) << first;
    }
    EXPECT_NEAR(total() - before, 12, 0.3);
    EXPECT_NEAR(prefs::get_float("session_duration") - session_before, 12, 0.3);
}

TEST_F(AnalyticsTest, TheAlbumReportsItsFoundPiecesByCategory) {
    start();
    CollectorDataManager album;
    album.获得宝藏碎片("沉船", 1);
    album.获得宝藏碎片("沉船", 3);
    album.获得宝藏碎片("王国", 3);
    album.OnAddCollector("gem", 1, Collector::listed);
    album.发送打点();
    // The two pieces of 沉船 give the 2, and of the two other finds just one appears in the numbers.
    // The types are separated by colons, the numbers and items by semicolons.
    EXPECT_EQ(last("event", "collection_progress"), (Properties{{"collector_type", "3:4:5:"},
                                                                {"collector_num", "2;0;1;"},
                                                                {"collect_item", "necklace;ticket;paper;"},
                                                                {"worldId", 1},
                                                                {"homelv", 0}}));
}

TEST_F(AnalyticsTest, EachServiceGetsItsOwnTypes) {
    // The total is in seconds: 750.5 are a little over 12.5 minutes, which the events below report
    // as 12 whole minutes.
    prefs::set_string("total_game_time", "750.5");
    start();
    AnalyticDataHelper::SetBuildLv(AnalyticBuildID::塔楼, 3, 4);
    AnalyticDataHelper::SetMysteriouscomplete("task1", 90);

    Properties sent = {{"building_id", 8}, {"lv", 3}, {"time", 12.0}, {"worldId", 1}, {"island_id", 4}, {"homelv", 0}};
    EXPECT_EQ(last("event", "BuildLv"), sent);
    sent.emplace_back("u", 0);
    EXPECT_EQ(last("mobile", "BuildLv"), sent);
    // The attribution service takes texts alone, and a whole number held as a double is written
    // without decimals.
    Properties texts = {{"building_id", "8"}, {"lv", "3"},     {"time", "12"}, {"worldId", "1"},
                        {"island_id", "4"},   {"homelv", "0"}, {"u", "0"}};
    EXPECT_EQ(last("attribution", "BuildLv"), texts);
    // The cloud gets the same texts, except that the time stays a number.
    texts[2].second = 12.0;
    EXPECT_EQ(last("cloud", "BuildLv"), texts);
    EXPECT_EQ(last("cloud", "task_complete")[1].second, services::Property(std::int64_t(90)));
}

TEST_F(AnalyticsTest, GuardedEventsAreLeftOut) {
    start();
    events.clear();
    AnalyticDataHelper::SetWeaponLv(AnalyticWeaponID::武器, 1);
    AnalyticDataHelper::Setpet_fight("");
    // Of these two calls just one is reported, and the two calls above report nothing, which
    // leaves a single event for all four.
    AnalyticDataHelper::SetEnterGameSuccess("Demo1");
    AnalyticDataHelper::SetEnterGameSuccess("Demo2");
    EXPECT_THAT(names("event"), ElementsAre("enter_game_success"));
}

TEST_F(AnalyticsTest, NothingIsReportedWithTheSwitchOff) {
    // Saved before the start, since the events of start-up have to be held back as well.
    prefs::set_int("Analytic_Data_Helper", 0);
    start();
    AnalyticDataHelper::SetRoadlock("1_2");
    away(5);
    EXPECT_THAT(events, IsEmpty());
    // The switch stops the bookkeeping of play time too, not just the sending.
    EXPECT_FALSE(prefs::has("total_game_time"));
}

TEST_F(AnalyticsTest, TheCloudGetsOneSecondChance) {
    script().failing_cloud_checks = 1;
    start();
    EXPECT_TRUE(CloudServicesSdk::IsReady());

    quit_and_reopen();
    // Two failures use up the first check and its one repeat, so the cloud stays off for this run.
    // Its events are dropped while the other services still get theirs.
    script().failing_cloud_checks = 2;
    start();
    AnalyticHelper::FireEvent("lost");
    EXPECT_EQ(count("cloud", "lost"), 0);
    EXPECT_EQ(count("mobile", "lost"), 1);
}

TEST_F(AnalyticsTest, JournalsStayBounded) {
    start();
    // 200 events of 10,000 characters come to 2,000,000 bytes. Both files stay under 300,000, so
    // the older events have to be discarded as the journal moves on.
    const std::string filler(10'000, 'x');
    for (int event = 0; event < 200; ++event) AnalyticDataHelper::Track("big", {{"filler", filler}});
    for (const char* file : {"analytics/event.jsonl", "analytics/event.jsonl.old"})
        EXPECT_LT(file_size(data_folder() / file), 300'000u);
}

TEST_F(AnalyticsTest, OneRevenueThresholdPassesWithEachImpressionOfADay) {
    // A save that cannot be parsed must leave usable thresholds in place, as the rest of the test
    // runs on them.
    prefs::set_string("Taichi_Json_Data", "{corrupt");
    start();
    // 0.073 is exactly the lowest threshold, and a total has to exceed it. The second impression
    // adds nothing, so the total stays there.
    for (const double revenue : {0.073, 0.0}) Taichi::Instance().ImpressionSuccessEvent(revenue, "adi");
    EXPECT_THAT(names("social"), IsEmpty()) << "equal is not enough";
    // The first of these already lifts the total above all five thresholds, yet one impression
    // reports just one. Five impressions report them in turn, and the last two find none left.
    for (int impression = 0; impression < 7; ++impression) Taichi::Instance().ImpressionSuccessEvent(1, "adi");
    away(86400);
    // The new day begins from nothing: 0.05 is below 0.073, so there are still five events. The
    // next 0.05 makes 0.10 and passes the lowest threshold again.
    Taichi::Instance().ImpressionSuccessEvent(0.05, "adi");
    EXPECT_EQ(names("social").size(), 5u);
    Taichi::Instance().ImpressionSuccessEvent(0.05, "adi");
    EXPECT_THAT(names("social"),
                ElementsAre("AdLTV_OneDay_Top50Percent", "AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top30Percent",
                            "AdLTV_OneDay_Top20Percent", "AdLTV_OneDay_Top10Percent", "AdLTV_OneDay_Top50Percent"));

    // 0.004 + 0.004 + 0.003 = 0.011 passes the limit, which sends the event and empties the sum.
    // The last 0.004 starts the new sum that is saved.
    for (const double revenue : {0.004, 0.004, 0.003, 0.004})
        Taichi::Instance().ImpressionSuccessRevenue001Event(revenue);
    EXPECT_EQ(count("cloud", "Total_Ads_Revenue_001"), 1);
    EXPECT_EQ(prefs::get_string("Total_Ads_Revenue"), "0.004");
}

TEST_F(AnalyticsTest, ADayOfRevenueSavedByAClockSinceSetBackEndsTonight) {
    prefs::set_string("Taichi_Json_Data", "{corrupt");
    prefs::set_string("lastRevDate", "2033-11-12");
    start();
    for (int impression = 0; impression < 7; ++impression) Taichi::Instance().ImpressionSuccessEvent(1, "adi");
    // If a new day had to be later than the saved date, the total would run on until 2033 and this
    // sixth event would be missing. The saved date is replaced by the current one instead.
    away(86400);
    Taichi::Instance().ImpressionSuccessEvent(1, "adi");
    EXPECT_EQ(names("social").size(), 6u);
    EXPECT_EQ(prefs::get_string("lastRevDate"), "2023-11-15");
}

TEST_F(AnalyticsTest, OnlySoundThresholdsAreTakenFromTheServer) {
    const std::string good = R"({"US": [5.0, 4.0, 3.0, 2.0, 1.0]})";
    start();
    settings::set("revenue_thresholds_url", http::file_url(data_folder()));
    settings::set("revenue_thresholds_token", std::string("secret-token"));
    // Sound thresholds followed by 1 MiB of spaces, so size is the one reason to refuse them.
    const std::string padded = R"({"US": [9.0, 8.0, 7.0, 6.0, 5.0]})" + std::string(1 << 20, ' ');
    // The sound answer comes first, and what it saved must survive the others: one with the
    // integer 1 among its decimals, one with a single number, an empty object, a list and the
    // oversized one.
    for (const std::string& served : {good, std::string(R"({"US": [1, 0.5, 0.3, 0.2, 0.1]})"),
                                      std::string(R"({"US": [0.5]})"), std::string("{}"), std::string("[]"), padded}) {
        files::write(data_folder() / "o/Public/Taichi.json.txt", served);
        Taichi::Instance().InitTaichi();
        wait(0.5f);
        EXPECT_EQ(prefs::get_string("Taichi_Json_Data"), good) << served.size();
    }
    // Taking the warnings empties the log, so they are kept here for both checks: one refusal for
    // size, and no trace of the token.
    const auto warnings = logged.take_warnings();
    EXPECT_EQ(std::ranges::count_if(warnings, [](const auto& line) { return line.find("larger than") != line.npos; }),
              1);
    for (const auto& lines : {logged.take_infos(), warnings})
        EXPECT_THAT(lines, testing::Each(Not(HasSubstr("secret-token"))));
}

TEST_F(AnalyticsTest, AServersTextReachesTheTerminalEscaped) {
    start();
    settings::set("revenue_thresholds_url", http::file_url(data_folder()));
    // In the raw string the escapes are still plain characters. Parsing the JSON turns them into a
    // real escape byte and a real line break, which could steer the terminal or fake a line of its
    // own.
    files::write(data_folder() / "o/Public/Taichi.json.txt", R"({"\u001b[2J\nerror: injected line": [1.0]})");
    testing::internal::CaptureStderr();
    Taichi::Instance().InitTaichi();
    wait(0.5f);
    const std::string terminal = testing::internal::GetCapturedStderr();

    const std::string shown = R"(the thresholds of \x1b[2J\nerror: injected line are not five decimal numbers)";
    EXPECT_THAT(terminal, HasSubstr(shown));
    // Here the literal is the byte itself, whereas the raw string above holds the four visible
    // characters that replace it.
    EXPECT_THAT(terminal, Not(HasSubstr("\x1b")));
    EXPECT_THAT(terminal, Not(HasSubstr("\nerror: injected")));
    EXPECT_THAT(logged.take_warnings(), testing::Contains(HasSubstr(shown)));
}

TEST_F(AnalyticsTest, RemoteValuesKeepTheirTypesAndAreSaved) {
    using Key = RemoteData::Key;
    // 4294967303 is 2^32 + 7, which does not fit an int.
    files::write(data_folder() / "remote.json",
                 R"({"Ad_Show_PlayTime": 4294967303, "Ad_Show_PlayCount": "many", "Revive_Text": "3|7", "Other": 1})");
    settings::set("remote_config_url", http::file_url(data_folder() / "remote.json"));
    start();
    RemoteData::Instance->LoadRemoteConfig();
    wait(0.5f);
    restart();

    // The low 32 bits of the large number remain, 7. The text "many" is no number, so its key
    // reads 1, the list is split at the bar, and the key that was not served gives two zeros.
    EXPECT_EQ(RemoteData::GetInt(Key::Ad_Show_PlayTime), 7);
    EXPECT_EQ(RemoteData::GetInt(Key::Ad_Show_PlayCount), 1);
    EXPECT_THAT(RemoteData::GetFloatArray(Key::Revive_Text), ElementsAre(3, 7));
    EXPECT_THAT(RemoteData::GetFloatArray(Key::subscription), ElementsAre(0, 0));
}

TEST_F(AnalyticsTest, TheServersSwitchCountsFromTheNextStart) {
    files::write(data_folder() / "switch.txt", "0");
    settings::set("analytics_switch_url", http::file_url(data_folder() / "switch.txt"));
    start();
    AnalyticDataHelper::instance->start_routine(AnalyticDataHelper::FetchRemoteSetting());
    wait(0.5f);
    // The run that fetches the switch keeps reporting, so its events are not cut off halfway.
    // After the restart even those of start-up are held back.
    EXPECT_TRUE(AnalyticDataHelper::OpenTrack);
    restart();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(AnalyticsTest, OnlyAReadableAnswerChangesTheCountry) {
    start();
    // The look-up's own path becomes a query, which a file address ignores.
    settings::set("geolocation_url", http::file_url(data_folder() / "country.json") + "?");
    // The order matters: the cut answer follows one that set the flag, so keeping the old value
    // can be told from falling back to false. The last answer is readable but names no country,
    // which clears the flag.
    const std::pair<const char*, bool> answers[] = {{R"({"countryCode": "CN"})", true}, {"{cut", true}, {"{}", false}};
    for (const auto& [answer, in_china] : answers) {
        files::write(data_folder() / "country.json", answer);
        AndroidTool::instance->start_routine(AndroidTool::instance->WWWToGetip());
        wait(0.5f);
        EXPECT_EQ(AndroidTool::instance->LocateInter, in_china) << answer;
    }
}

TEST_F(AnalyticsTest, PhonesAreToldFromTablets) {
    using enum ENUM_Device_Type;
    // The first screen measures about 2577 pixels across, nearly 26 inches at 100 dpi, but is too
    // long and narrow for a tablet. The second has 2560 pixels, 9.7 inches, and a ratio of 4 to 3.
    // The third has a diagonal of 4.6 inches. A width or dpi of zero gives a phone.
    const std::tuple<int, int, float, ENUM_Device_Type> screens[] = {{1080, 2340, 100, Phone},
                                                                     {1536, 2048, 264, Pad},
                                                                     {720, 1280, 320, Phone},
                                                                     {0, 1280, 160, Phone},
                                                                     {1536, 2048, 0, Phone}};
    for (const auto& [width, height, dpi, type] : screens) {
        device::facts().screen_size = {width, height};
        device::facts().dpi = dpi;
        EXPECT_EQ(DeviceTypeChecker::GetDeviceType(), type) << width << "x" << height << " at " << dpi;
    }
    // The facts outlive the test, so they are put back for the tests that follow.
    device::facts() = {};
}

}  // namespace
