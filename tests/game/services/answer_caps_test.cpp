#include "game/core/hotfix/RTApp.h"
#include "game/core/sound/SoundAssetManager.h"
#include "game/services/ads/Taichi.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/services/cloud/RemoteData.h"
#include "game/services/device/AndroidTool.h"
#include "game/services/device/DailyPush.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "services_test.h"

using namespace game;
using namespace platform;
using testing::Contains;
using testing::HasSubstr;

namespace {

using AnswerCapsTest = ServicesTest;

/// Each request that keeps its answer in memory is refused one byte past the cap that fits it. The warning names the
/// cap, so a request that fell back on the default would show here.
TEST_F(AnswerCapsTest, EachAnswerThatPassesItsCapIsRefused) {
    start();
    struct Case {
        const char* answer;
        std::uint64_t cap;
        const char* file;  ///< In the data folder.
        std::function<void(const files::Path&)> request;
    };
    const Case cases[] = {
        {"remote settings", 2 << 20, "remote.json",
         [](const files::Path& file) {
             settings::set("remote_config_url", http::file_url(file));
             RemoteData::Instance->LoadRemoteConfig();
         }},
        {"revenue thresholds", 1 << 20, "o/Public/Taichi.json.txt",
         [this](const files::Path&) {
             settings::set("revenue_thresholds_url", http::file_url(data_folder()));
             Taichi::Instance().InitTaichi();
         }},
        {"country", 64 << 10, "country.json",
         [](const files::Path& file) {
             settings::set("geolocation_url", http::file_url(file) + "?");  // A file address ignores the query.
             AndroidTool::instance->start_routine(AndroidTool::instance->WWWToGetip());
         }},
        {"analytics switch", 64 << 10, "switch.txt",
         [](const files::Path& file) {
             settings::set("analytics_switch_url", http::file_url(file));
             AnalyticDataHelper::instance->start_routine(AnalyticDataHelper::FetchRemoteSetting());
         }},
        {"hot-fix script", 16 << 20, "hotfix.lua",
         [this](const files::Path&) { Object::create("host")->add<RTApp>()->folder = data_folder(); }},
        {"song", 64 << 20, "song.mp3",
         [](const files::Path& file) {
             AndroidTool::instance->start_routine(SoundAssetManager::Instance().LoadDIYAsync(file, {}, {}));
         }},
    };
    for (const auto& [answer, cap, name, request] : cases) {
        const files::Path file = data_folder() / name;
        files::write(file, "");
        std::filesystem::resize_file(file, cap + 1);  // Sparse: it takes no room.
        request(file);
        wait(0.5f);
        EXPECT_THAT(logged.take_warnings(),
                    Contains(HasSubstr(fmt::format("is larger than {} bytes, and is refused", cap))))
            << answer;
        logged.take_errors();  // Some say that they got nothing.
        std::filesystem::remove(file);
    }

    // The notification times are refused before they are requested, with the same cap.
    const files::Path times = data_folder() / "_assets/pushconfig.txt";
    files::write(times, "");
    std::filesystem::resize_file(times, (1 << 20) + 1);
    Object::create("push")->add<DailyPush>();
    wait(0.5f);
    EXPECT_THAT(logged.take_warnings(), Contains(HasSubstr("such a file has at most 1048576")));
}

}  // namespace
