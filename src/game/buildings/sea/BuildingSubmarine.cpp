/*
 * Runs the submarine through four phases: ready, diving, finds waiting and refilling. The phase is
 * not stored as one value; it follows from the saved dive flag and two bools, which the ring check
 * reads in a fixed order to pick what to offer. Dive and Surface switch the saved flag and hand
 * the boat to Travel, which blocks the ring's offers until the movement ends. TimeManagement
 * counts both times down while update draws them, and on_pause subtracts time spent away.
 */
#include "game/buildings/sea/BuildingSubmarine.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/core/GlobalFunc.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/core/time/TimeTool.h"
#include "game/core/time/Timer.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/features/SubmarineDataManager.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/timers/TimeManagement.h"
#include "game/panels/sea/UISubmarine.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"

namespace game {

REGISTER_COMPONENT(BuildingSubmarine);

namespace {

constexpr float afloat_height = -0.9f, dive_depth = -14;
constexpr float sink_seconds = 5, rise_seconds = 2;
constexpr float ring_check_delay_seconds = 0.2f;
constexpr float refill_seconds_a_step = 1.2f, dive_seconds_a_step = 3;  // Of the sliders.
constexpr float cheap_refill_seconds = 60;
constexpr int uncounted_pause_seconds = 30;

const SavedFlag 是否是第一次("是否是第一次", true);  // It has never surfaced, so ending the dive is free.

const GameInTheOre::Route route{"潜水艇", [](Amount ore) { BuildingSubmarine::Instance->On_Submarine(ore); }};

TimeManagement& Countdowns() {
    return *TimeManagement::Instance;
}

bool& EnergyIsFull() {
    return SubmarineDataManager::Instance().补充能源完成;
}

}  // namespace

const SitePlan& BuildingSubmarine::Plan() const {
    static const SitePlan plan{
        .model_field = "Submarine",
        .pour_name = "潜水艇",
        .cost_id = "submarine",
        .cost_key = "Submarine_Num",
        .built_key = "Submarine_lv",
        .build_id = AnalyticBuildID::潜水艇,
        .zone = {},
        .rise = {},
    };
    return plan;
}

void BuildingSubmarine::describe(Fields& fields) {
    OreSite::describe(fields);
    fields.required("正在补充能源滑动条", 正在补充能源滑动条);
    fields.required("能源物体剩余时间", 能源物体剩余时间);
    fields.required("能源物体激励视频", 能源物体激励视频);
    fields.required("花费砖石", 花费砖石);
    fields.required("探索倒计时显示", 探索倒计时显示);
    fields.required("探索倒计时", 探索倒计时);
    fields.required("探索立即完成按钮", 探索立即完成按钮);
    fields.required("广告图标", 广告图标);
    fields.required("广告图标1", 广告图标1);
    fields.required("感叹号", 感叹号);
    fields.required("潜水艇", 潜水艇);
    fields.required("下潜气泡", 下潜气泡);
    fields.required("潜艇动画", 潜艇动画);
    fields("Max_Rock", Max_Rock);
}

SavedFlag BuildingSubmarine::是否潜水模式() const {
    return SavedFlag(Key("是否潜水模式"));
}

SavedTime BuildingSubmarine::Submarine_Num_time() const {
    return SavedTime(Key("Submarine_Num_time"));
}

SavedInt BuildingSubmarine::正在探索时间() const {
    return SavedInt(Key("正在探索时间"), 100);
}

int BuildingSubmarine::DiveSeconds() {
    return Global::Int("Submarine_exploretime") * TimeTool::MINUTE;
}

// Setting up.

void BuildingSubmarine::Init() {
    Instance = this;
    SaveBuilt();
    Rock->set_active(false);
    Circle->set_active(true);
    // The integer division comes first and drops its remainder: a table value of 30 gives 3
    // minutes. The lower bound of 1 keeps a zero in the table from dividing by zero.
    能源补充时间秒 = 100 / std::max(Global::Int("Submarine_time"), 1) * TimeTool::MINUTE;

    // Each slider fills over its whole countdown, however long the table makes that.
    const auto top = static_cast<float>(Max_Rock);
    // With a refill of 180 seconds the range runs from 100 - 180 / 1.2 = -50 up to 100, so
    // ShowRefill starts at the bottom and reaches the top with zero seconds left.
    正在补充能源滑动条->set_range(top - static_cast<float>(能源补充时间秒) / refill_seconds_a_step, top);
    探索倒计时显示->set_range(top - static_cast<float>(DiveSeconds()) / dive_seconds_a_step, top);

    能源物体激励视频->clicked.connect(this, [this] { PayForEnergy(); });
    探索立即完成按钮->clicked.connect(this, [this] { FinishAtOnce(); });
    RTEvent::OnPlayer(
        Circle, this, [this] { EnterRing(); }, [this] { LeaveRing(); });
    潜艇动画->set_speed(0);
    // This has to come before RefreshMark, which reads the dive flag that a finished dive clears
    // here.
    RestoreDive();
    RefreshMark();
}

void BuildingSubmarine::RestoreDive() {
    const std::int64_t began = Submarine_Num_time().Get();
    if (began <= 0 || !IsDiving()) {
        是否潜水模式().Set(false);
        探索是否完成 = SubmarineDataManager::是否已使用();
        return;
    }

    // A device clock set back would give a negative elapsed time and lengthen the dive, so that
    // counts as zero. For a dive of 600 seconds, 200 elapsed leave 400, while 700 give -100, which
    // means that it ended before the world was loaded.
    const Amount elapsed = std::max<Amount>(Amount(TimeTool::ClientUTCNowSeconds()) - began, 0);
    const int left = (DiveSeconds() - elapsed).to_int();
    正在探索时间().Set(left < 0 ? DiveSeconds() : left);
    if (left < 0) {
        是否潜水模式().Set(false);
        探索是否完成 = true;
        return;
    }
    Countdowns().潜水艇下潜时间(left);
    探索倒计时显示->object().set_active(true);
    // The boat is hidden before it moves, so the sinking is not seen a second time.
    潜水艇->set_active(false);
    tween::move_local_y(潜水艇, dive_depth, 1);
}

// The countdowns.

void BuildingSubmarine::update() {
    if (!TimeManagement::Instance) return;
    if (const float left = Countdowns().潜水艇能源倒计时(); left > 0) {
        ShowRefill(left);
    } else if (EnergyIsFull()) {
        // It clears the full flag, so this runs once for a refill.
        能源是否补充完();
    }
    if (const float left = Countdowns().潜水艇下潜倒计时(); left > 0) ShowDive(left);
}

void BuildingSubmarine::ShowRefill(float seconds_left) {
    正在补充能源滑动条->set_value(static_cast<float>(Max_Rock) - seconds_left / refill_seconds_a_step);
    能源物体剩余时间->set_text(TimeManagement::UpdateTime(to_int(seconds_left)));
    花费砖石数量 = seconds_left > cheap_refill_seconds ? 2 : 1;
    花费砖石->set_text(std::to_string(花费砖石数量));
}

void BuildingSubmarine::ShowDive(float seconds_left) {
    探索倒计时显示->set_value(static_cast<float>(Max_Rock) - seconds_left / dive_seconds_a_step);
    探索倒计时->set_text(TimeManagement::UpdateTime(to_int(seconds_left)));
}

void BuildingSubmarine::RefreshMark() {
    // The mark is up both when the boat is ready and when finds are waiting.
    感叹号->set_active(!IsDiving() && !是否再补充能源);
}

void BuildingSubmarine::on_pause(bool paused) {
    OreSite::on_pause(paused);
    const std::int64_t now = TimeTool::ClientUTCNowSeconds();
    if (paused) {
        // A resume without a recorded pause counts as zero seconds away. Up to 30 seconds are
        // ignored, while 31 are subtracted in full.
        Rock_Num_time = now;
    } else if (const auto away = now - std::exchange(Rock_Num_time, {}).value_or(now); away > uncounted_pause_seconds) {
        CatchUp(static_cast<float>(away));
    }
}

// The countdowns run on game time, which stood still.
void BuildingSubmarine::CatchUp(float seconds_away) {
    if (const float left = Countdowns().潜水艇能源倒计时(); left > 0) {
        Countdowns().潜水艇能源初始化();
        // With 100 seconds left, 40 away restart the countdown at 60, while 150 away set the flag
        // and leave the ending to update.
        EnergyIsFull() = left < seconds_away;
        if (!EnergyIsFull()) Countdowns().潜水艇能源补充(to_int(left - seconds_away));
    }
    if (const float left = Countdowns().潜水艇下潜倒计时(); left > 0) {
        Countdowns().潜水艇下潜初始化();
        if (left >= seconds_away) return Countdowns().潜水艇下潜时间(to_int(left - seconds_away));
        Surface();
        是否是第一次.Set(false);
    }
}

// The dive.

void BuildingSubmarine::潜水艇下潜(bool b, bool /*quan*/) {
    b ? Surface() : Dive();
}

void BuildingSubmarine::Dive() {
    是否潜水模式().Set(true);
    // The start is saved in clock time because the countdown itself does not outlast a restart;
    // RestoreDive works out the remainder from it.
    Submarine_Num_time().Set(TimeTool::ClientUTCNowSeconds());
    Countdowns().潜水艇下潜时间(DiveSeconds());
    探索倒计时显示->object().set_active(true);
    RefreshMark();
    Travel(dive_depth, sink_seconds, [this] { 潜水艇->set_active(false); });
}

void BuildingSubmarine::Surface() {
    if (!IsDiving()) return;  // The countdown may have ended while an ad was playing.
    // Clearing the flag first makes a later call return at the check above, so a reward that
    // arrives late cannot mark the finds a second time.
    是否潜水模式().Set(false);
    探索是否完成 = true;
    Countdowns().潜水艇下潜初始化();
    探索立即完成按钮->object().set_active(false);
    探索倒计时显示->object().set_active(false);
    探索倒计时显示->set_value(探索倒计时显示->min());
    // The end of the sinking hid the boat, so it must be shown again before it rises.
    潜水艇->set_active(true);
    Travel(afloat_height, rise_seconds, [this] {
        是否是第一次.Set(false);
        RefreshMark();
    });
}

void BuildingSubmarine::Travel(float height, float seconds, std::function<void()> on_end) {
    // A long pause can call it back while it is still sinking.
    tween::kill(潜水艇);
    // Without this, a rise begun 4 seconds into the 5-second sinking would meet the old callback
    // one second later, and that would hide the boat.
    Timer::Cancel(travel_end_);

    判断动画是否过度完 = false;
    // The sea hides all but the top of the way, so it lingers there.
    tween::move_local_y(潜水艇, height, seconds).ease(height < afloat_height ? Ease::in_cubic : Ease::out_cubic);
    下潜气泡->set_active(true);
    潜艇动画->set_speed(1);
    潜艇动画->play("weiba");
    travel_end_ = Timer::After(seconds, this, [this, on_end = std::move(on_end)] {
        // The flag must be set before the ring check below, which returns early without it. That
        // check serves a player who has stood in the ring all along.
        判断动画是否过度完 = true;
        潜艇动画->set_speed(0);
        下潜气泡->set_active(false);
        on_end();
        判断主角是否在范围内();
    });
}

void BuildingSubmarine::FinishAtOnce() {
    GlobalFunc::PlayBtnSound();
    if (是否是第一次.Get()) {
        是否是第一次.Set(false);
        return Surface();
    }
    AnalyticDataHelper::Setadv_clik(AdsType::adv激励视频, AdsEvent::潜艇立即返回);
    // The dock passes itself as the one to reward: Surface then comes through OnAdRewarded, and
    // until it does the dive goes on.
    AdsManager::instance->TryShowRewardAds(AdsEvent::潜艇立即返回, nullptr, this);
}

// The refill.

void BuildingSubmarine::潜水艇能量() {
    探索是否完成 = false;
    是否再补充能源 = true;
    正在补充能源滑动条->object().set_active(true);
    RefreshMark();
    Countdowns().潜水艇能源补充(能源补充时间秒);
    // This sets the gem price before the ring check uses it; update would do so only later.
    ShowRefill(Countdowns().潜水艇能源倒计时());
    判断主角是否在范围内();
}

void BuildingSubmarine::能源是否补充完() {
    EnergyIsFull() = false;
    是否再补充能源 = false;
    正在补充能源滑动条->object().set_active(false);
    能源物体激励视频->object().set_active(false);
    RefreshMark();
    Countdowns().潜水艇能源初始化();
    // By then no phase flag is set, so a player still in the ring is offered the next dive.
    Timer::After(ring_check_delay_seconds, this, [this] { 判断主角是否在范围内(); });
}

void BuildingSubmarine::PayForEnergy() {
    GlobalFunc::PlayBtnSound();
    if (!UIOre::I().OnTotalGemstone(-花费砖石数量)) return;
    能源是否补充完();
    正在补充能源滑动条->set_value(正在补充能源滑动条->min());
}

// The ring.

void BuildingSubmarine::EnterRing() {
    b_judge = true;
    判断主角是否在范围内();
}

void BuildingSubmarine::LeaveRing() {
    b_judge = false;
    探索立即完成按钮->object().set_active(false);
    能源物体激励视频->object().set_active(false);
}

void BuildingSubmarine::判断主角是否在范围内() {
    if (!b_judge || !判断动画是否过度完) return;
    if (IsDiving()) {
        const bool is_free = 是否是第一次.Get();
        探索立即完成按钮->object().set_active(true);
        广告图标->set_active(is_free);
        广告图标1->set_active(!is_free);
        if (!is_free) AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, AdsEvent::潜艇立即返回);
    } else if (是否再补充能源) {
        能源物体激励视频->object().set_active(true);
        UIOre::I().TotalGemstoneBool(-花费砖石数量);  // A player who is short of gems finds a chest.
    } else if (探索是否完成) {
        UISubmarine::I().探索完成区域();
    } else {
        UISubmarine::I().开始区域();
    }
}

}  // namespace game
