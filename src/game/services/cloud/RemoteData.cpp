/*
 * Keeps a table of named values that begins with built-in defaults, is overlaid from the
 * preference store on creation, and takes the server's values after a fetch. The merged table is
 * then saved, so the next run starts from it. The static getters reach the table through Instance,
 * so the component must have been created before they are called.
 */
#include "game/services/cloud/RemoteData.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/core/logging/GameLog.h"
#include "game/data/Saved.h"
#include "game/services/Owned.h"
#include "platform/services/remote_config.h"

namespace game {
namespace {

namespace remote_config = platform::services::remote_config;

// Part of every stored name, as in Vorn_Ad_Show_PlayTime. With another prefix, values that players
// already have saved would no longer be found.
constexpr char prefix[] = "Vorn_";

// An empty result leaves value untouched, so the saved or built-in one survives. The return value
// tells the two cases apart.
template <class T>
bool Take(const auto& remote, T& value) {
    if (remote) value = static_cast<T>(*remote);
    return remote.has_value();
}

bool ReadRemote(const std::string& key, int& value) {
    return Take(remote_config::integer(key), value);
}

bool ReadRemote(const std::string& key, float& value) {
    return Take(remote_config::number(key), value);
}

bool ReadRemote(const std::string& key, std::string& value) {
    return Take(remote_config::text(key), value);
}

void LogFetch(const remote_config::FetchInfo& info) {
    if (info.status == remote_config::Status::success) {
        GameLog::Info("(RemoteData)Fetched at {}", info.fetch_time);
    } else if (info.status == remote_config::Status::pending) {
        GameLog::Info("(RemoteData)The fetch is still pending");
    } else if (info.failure == remote_config::Failure::throttled) {
        GameLog::Info("(RemoteData)Fetches are throttled until {}", info.throttle_end_time);
    } else {
        GameLog::Info("(RemoteData)The fetch failed for an unknown reason");
    }
}

}  // namespace

REGISTER_COMPONENT(RemoteData);

// Each row's position must equal its Key: Ad_Show_FirstAdiCount is 4 and so reads the fifth row.
// The literal also fixes the type: 300 makes an int entry, on which GetFloat throws.
RemoteData::RemoteData()
    : RemoteDict{
          {"Ad_Show_PlayTime", 300},
          {"Ad_Show_PlayCount", 1},
          {"Ad_Show_SwitchTab", 1},
          {"Ad_Show_BackMain", 0},
          {"Ad_Show_FirstAdiCount", 2},
          {"Xmas_Triple_Snowflake", 0},
          {"Xmas_Over_Time", "2020_1_4_0_0_0"},
          {"Revive_Text", "revive_last_checkpoint"},
          {"subscription", "subscribe_now"},
      } {}

void RemoteData::on_create() {
    Instance = this;
    InitRemoteConfig();
}

std::optional<std::string> RemoteData::GetString(Key key) {
    const auto* text = std::get_if<std::string>(&Instance->RemoteDict.at(static_cast<int>(key)).value);
    return text ? std::optional(*text) : std::nullopt;
}

int RemoteData::GetInt(Key key) {
    return std::get<int>(Instance->RemoteDict.at(static_cast<int>(key)).value);
}

float RemoteData::GetFloat(Key key) {
    return std::get<float>(Instance->RemoteDict.at(static_cast<int>(key)).value);
}

// A key that holds a number gives zeros here instead of throwing, since GetString returns nothing
// for it. Parts after the second are ignored: "3|7|9" gives 3 and 7.
std::array<float, 2> RemoteData::GetFloatArray(Key key) {
    const auto parts = split(GetString(key).value_or(""), '|');
    if (parts.size() < 2) return {};
    const auto first = try_parse_int(parts[0]), second = try_parse_int(parts[1]);
    if (!first || !second) return {};
    return {static_cast<float>(*first), static_cast<float>(*second)};
}

void RemoteData::InitRemoteConfig() {
    // T is the type the entry holds now, so each value is read back under the type of its default.
    for (Entry& entry : RemoteDict)
        std::visit([&]<class T>(T& value) { value = Saved<T>(prefix + entry.name, value).Get(); }, entry.value);
}

void RemoteData::SaveToPrefs() const {
    for (const Entry& entry : RemoteDict)
        std::visit([&]<class T>(const T& value) { Saved<T>(prefix + entry.name).Set(value); }, entry.value);
}

void RemoteData::LoadRemoteConfig() {
    GameLog::Info("(RemoteData)Fetching");
    const auto on_fetched = [this](const remote_config::FetchInfo& info) {
        LogFetch(info);
        // Without success nothing is activated, but the merge and the save below still run with
        // whatever keys the service reports.
        if (info.status == remote_config::Status::success) remote_config::activate();
        EndLoad();
        MergeAllKeys();
        SaveToPrefs();
    };
    remote_config::fetch(Owned(this, on_fetched));
}

void RemoteData::MergeAllKeys() {
    for (const std::string& name : remote_config::keys()) {
        const auto entry = std::ranges::find(RemoteDict, name, &Entry::name);
        // The end test must come first, as entry is dereferenced right after it. The entry's own
        // type picks the ReadRemote overload, so "Invalid key" covers both a name outside the
        // table and a value that cannot be had as that type.
        if (entry != RemoteDict.end() &&
            std::visit([&](auto& value) { return ReadRemote(name, value); }, entry->value)) {
            std::visit([&](const auto& value) { GameLog::Info("(RemoteData){}: {}", name, value); }, entry->value);
        } else {
            GameLog::Info("(RemoteData)Invalid key: {}", name);
        }
    }
}

}  // namespace game
