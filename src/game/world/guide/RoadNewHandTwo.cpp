/*
 * Follows the player in the first world and leads to the site last handed over, or to a rock. A
 * site's call to 重置数据 switches the guide on; update then arms it, picks a target at short
 * intervals and either marks it or points at it. The same message that makes sites hand over
 * targets also schedules a check, which ends the guide if none did.
 */
#include "game/world/guide/RoadNewHandTwo.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/delayed_call.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "game/battle/flow/BattleManger.h"
#include "game/core/logging/GameLog.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/World.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/world/guide/GuideArrow.h"
#include "game/world/guide/UINewhand1.h"

namespace game {

REGISTER_COMPONENT(RoadNewHandTwo);

namespace {

constexpr float check_delay_seconds = 1.5f;
constexpr float arming_seconds = 2;
constexpr float sight_delay_seconds = 0.15f;
constexpr float sight_distance = 7;
constexpr float marker_distance = 8;

}  // namespace

void RoadNewHandTwo::describe(Fields& fields) {
    fields.required("mTowerObj", mTowerObj);
    fields.required("mTowerObj1", mTowerObj1);
    fields.required("v3pos", v3pos);
    fields.required("箭头动画", 箭头动画);
}

void RoadNewHandTwo::on_create() {
    Instance = this;
    messages::listen("RoadBuildingsShow", this, [this] { RoadUnLockShow(); });
}

// The panel outlives the world, and would go on pointing at nothing.
void RoadNewHandTwo::on_destroy() {
    if (!is_shutting_down()) UINewhand1::I().关闭弹窗指引(false);
}

// Switching on and off.

void RoadNewHandTwo::重置数据(Amount rock, const Ref<Object>& trans) {
    if (!trans) return;
    是否有新建筑 = true;
    所需矿石 = rock;
    目标位置 = trans;
    if (trans->parent()) GameLog::Debug(trans->parent()->name());
    OnGameStart();
    是否开界面 = true;
    // The flag is raised a moment later than the rest; MarkTarget lowers it on the first approach,
    // so the panel is changed back once per target.
    Timer::After(sight_delay_seconds, this, [this] { 判断是否看到建筑 = true; });
    UINewhand1::I().修改透明度(true);
}

void RoadNewHandTwo::Forget(const Object& site) {
    // Sites other than the current target's may report too, and must not end the guide.
    if (!目标位置 || !目标位置->is_under(site)) return;
    目标位置 = nullptr;
    OnGameOver();
}

void RoadNewHandTwo::RoadUnLockShow() {
    // A burst of messages leads to one check, since lins stays false until OnDaoe has run. The
    // delay gives the sites time to hand over their targets first.
    if (std::exchange(lins, false)) call_after(check_delay_seconds, this, [this] { OnDaoe(); });
}

void RoadNewHandTwo::OnDaoe() {
    lins = true;
    if (!std::exchange(是否有新建筑, false)) OnGameOver();
}

void RoadNewHandTwo::OnGameStart() {
    if (World::Index() == World::first)
        Timer::After(GuideArrow::start_delay_seconds, this, [this] { isGameover = false; });
}

void RoadNewHandTwo::OnGameOver() {
    关闭索引(false);
    isGameover = true;
    UINewhand1::I().关闭弹窗指引(false);
}

void RoadNewHandTwo::关闭索引(bool b) {
    是否开界面 = b;
    mTowerObj1->set_active(false);
}

void RoadNewHandTwo::OnShowHide() {
    // With enough ore the guide stays armed. Otherwise Arm has to count its two seconds again
    // before the guide leads on.
    矿石停止 = DataManager::mAccount->TotalOre() >= 所需矿石;
    当前时间 = 0;
    if (!矿石停止) mTowerObj1->set_active(false);
    UINewhand1::I().OnData();
}

// Leading.

void RoadNewHandTwo::update() {
    if (World::Index() != World::first) return;
    if (BattleManger::isBattle) return mTowerObj1->set_active(false);
    if (!是否开界面) return;
    // Runs before the test below, so the frame that arms the guide can already lead.
    if (!矿石停止) Arm();
    if (!主角位置) 主角位置 = GuideArrow::FindPlayer();
    if (!矿石停止 || !目标位置 || !主角位置) return;

    object().set_position(主角位置->position());
    if (isGameover) return;
    timers += delta_time();
    // The first pick waits for more than 1 second; PickTarget then shortens the interval to 0.1.
    if (timers > timedatime) PickTarget();
    if (!临时目标位置) return;

    const float way = distance(临时目标位置->position(), mTowerObj->position());
    // At a distance of 7.5 the marker shows but the target does not yet count as seen; at 6 both
    // hold, and from 8 on the guide points instead.
    way < marker_distance ? MarkTarget(way < sight_distance) : PointAtTarget();
    UINewhand1::I().显示提示(临时目标位置);
    UINewhand1::I().设置提示功能();
}

void RoadNewHandTwo::Arm() {
    当前时间 += delta_time();
    // Counting goes on without a target, so one that arrives after the two seconds arms the guide
    // at once.
    if (当前时间 <= arming_seconds || !目标位置) return;
    矿石停止 = true;
    当前时间 = 0;
}

void RoadNewHandTwo::PickTarget() {
    临时目标位置 = 返回要寻找的物体();
    // The target is not null here: update has checked the site, and the rock search falls back to
    // this object.
    重置当前坐标 = 临时目标位置->position() + GuideArrow::marker_offset;
    timers = 0;
    timedatime = GuideArrow::pick_seconds;
}

Ref<Object> RoadNewHandTwo::返回要寻找的物体() const {
    // With 50 ore needed and 20 owned, a house at level 0 sends the player to a rock; from level 1
    // on the site is the target however little ore there is.
    const bool must_mine = DataManager::mAccount->TotalOre() < 所需矿石 && MainCityDataManager::MainCityData_LV() < 1;
    return must_mine ? OnRoc_game() : 目标位置;
}

Ref<Object> RoadNewHandTwo::OnRoc_game() const {
    return GuideArrow::NearestRock(buildingRockflushs, object());
}

void RoadNewHandTwo::MarkTarget(bool in_sight) {
    GuideArrow::Release(*mTowerObj1, 重置当前坐标);
    // Set at the start and by PointAtTarget, so the entrance plays once per approach and not in
    // each frame.
    if (std::exchange(判断箭头出现, false)) donghua();
    if (in_sight && std::exchange(判断是否看到建筑, false)) UINewhand1::I().修改透明度(false);
    箭头显示管理(true);
}

void RoadNewHandTwo::PointAtTarget() {
    判断箭头出现 = true;
    GuideArrow::Carry(*mTowerObj1, object(), *v3pos);
    箭头显示管理(false);
    GuideArrow::Face(*mTowerObj, 临时目标位置->position());
}

void RoadNewHandTwo::donghua() {
    mTowerObj1->set_active(true);
    箭头动画->play("MoveY1");
}

void RoadNewHandTwo::箭头显示管理(bool b) {
    UINewhand1::I().关闭弹窗指引(!b);
    mTowerObj1->set_active(b);
    // Playing a state starts it over, and the entrance leads into the bobbing by itself.
    if (b && 箭头动画->state().empty()) 箭头动画->play("MoveY");
}

}  // namespace game
