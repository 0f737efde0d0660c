/*
 * Counts play time as a saved sum plus a running stretch, and compares it with a threshold from
 * the global table. Folding moves the stretch into the sum and begins a new one, so no second
 * counts twice. A reset clears both and changes to the later threshold. The interval lock is
 * separate: it only hands AdsManager a waiting time.
 */
#include "game/world/map/BackstopClock.h"

#include "engine/base/text.h"
#include "engine/scene/frame.h"
#include "game/core/Const.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/Saved.h"
#include "game/services/ads/AdsManager.h"

namespace game {

namespace {

constexpr float first_check_seconds = 0.1f;
constexpr float check_interval_seconds = 0.3f;

SavedTime EarlierStretches() {
    return SavedTime("InterAdbaodishichang");
}
SavedFlag FirstThresholdApplies() {
    return SavedFlag("IsFirstBaodi", true);
}
std::int64_t Now() {
    return static_cast<std::int64_t>(game_time());
}

}  // namespace

std::int64_t BackstopClock::保底时长() {
    constexpr std::int64_t longest =
        std::numeric_limits<std::int32_t>::max();  // So that a damaged value can be added to.
    return std::clamp<std::int64_t>(EarlierStretches().Get(), 0, longest);
}

bool BackstopClock::IsFirstBaodi() {
    return FirstThresholdApplies().Get();
}

bool BackstopClock::IsOutInsterAdTime() {
    // With 100 seconds saved, a stretch begun at 50 and the time now 130, the sum is 180, which
    // just reaches a threshold of 3 minutes.
    return 保底时长() + Now() - 插屏广告时间 >= myAdtime;
}

void BackstopClock::ResetBaodiTime() {
    const float minutes =
        IsFirstBaodi() ? Global::Float("adi_baoshou_time", "3") : Global::Float("adi_baoshou_time2", "1.5");
    // The table holds minutes: the fallbacks of 3 and 1.5 give 180 and 90 seconds.
    myAdtime = to_int(minutes * 60);
}

void BackstopClock::重置保底时间() {
    EarlierStretches().Set(0);
    BeginStretch();
    // The flag must change before the threshold is read, or the first one would stay in force.
    FirstThresholdApplies().Set(false);
    ResetBaodiTime();
}

void BackstopClock::BeginStretch() {
    插屏广告时间 = Now();
}

void BackstopClock::FoldStretch() {
    EarlierStretches().Set(保底时长() + Now() - 插屏广告时间);
    BeginStretch();
}

void BackstopClock::WatchBackstop(Owner owner) {
    if (DataManager::OtherChannel() != Const::adi214) return;
    // The timer goes on after a request, so it asks again every 0.3 seconds until the clock is
    // reset.
    Timer::Repeat(first_check_seconds, TimeEvent::forever, check_interval_seconds, std::move(owner), [] {
        if (!IsOutInsterAdTime() || !AdsManager::instance) return;
        AdsManager::instance->ShowInterstitialVideo(
            AdsEvent::家园保底插屏, [] {}, /*必定显示=*/true, /*isWait=*/true);
    });
}

void BackstopClock::ArmIntervalLock() {
    const bool never_interrupted = DataManager::OtherChannel() == Const::noadi;
    // The first arming takes "adi_time" and clears the flag, so later ones take "adsInterval". The
    // cohort Const::noadi stays with "adi_time" and leaves the flag as it is.
    const std::string key = DataManager::IsFirstPlayInst() || never_interrupted ? "adi_time" : "adsInterval";
    if (!never_interrupted) DataManager::SetIsFirstPlayInst(false);

    const std::optional<float> seconds = try_parse_float(GlobalDataManager::Instance().GetValue(key));
    if (!seconds) return log::error("\"{}\" in the table Global is not a number of seconds", key);
    if (AdsManager::instance) AdsManager::instance->ResetTimeEvent(*seconds);
}

}  // namespace game
