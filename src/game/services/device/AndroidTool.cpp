/*
 * Passes three calls on to the host activity, and looks up the player's country over HTTP in a
 * routine that resumes once a frame, so the game runs on while it waits.
 */
#include "game/services/device/AndroidTool.h"

#include "engine/scene/frame.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/services/activity.h"
#include "platform/settings.h"

namespace game {

namespace activity = platform::services::activity;

REGISTER_COMPONENT(AndroidTool);

void AndroidTool::CreatShortCut() {
    activity::create_shortcut();
}

bool AndroidTool::HaveSimToGetIP() {
    return activity::sim_is_in_china();
}

bool AndroidTool::DeviceToGetIP() {
    return activity::device_is_in_china();
}

Routine AndroidTool::WWWToGetip() {
    constexpr float patience_seconds = 5;
    constexpr std::uint64_t most_answer_bytes = 64 << 10;  // A JSON object with a country code.
    const std::string server = platform::settings::get_string("geolocation_url");
    // With no server in the settings the routine ends before a request is made.
    if (server.empty()) co_return;
    const platform::http::Request request(server + "/json/?fields=countryCode", {.max_body_bytes = most_answer_bytes});
    for (float waited = 0; !request.done() && waited < patience_seconds; waited += delta_time()) co_await next_frame();
    if (!request.succeeded()) co_return;
    auto answer = platform::try_parse_json(request.body());
    // JSON that is not an object is passed over. An answer with another code, such as "US", stores
    // false and so clears an earlier true.
    if (answer.is_object()) LocateInter = answer["countryCode"] == "CN";
}

}  // namespace game
