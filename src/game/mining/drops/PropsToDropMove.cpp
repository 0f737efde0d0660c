/*
 * Carries a dropped prop from its throw to its end. onStart picks the lifetime and starts the
 * jump, Land makes it touchable and starts the clock, and update counts down while the trigger
 * callbacks open and close the panel's offer. It can end by being taken, by expiring or by going
 * with its scene; ended_ keeps these paths from releasing the mark of its kind twice.
 */
#include "game/mining/drops/PropsToDropMove.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/delayed_call.h"
#include "engine/scene/frame.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/drops/Flights.h"
#include "game/mining/drops/ObjPool.h"
#include "game/mining/rocks/RockProps.h"
#include "game/mining/timers/GameTimePet.h"
#include "game/panels/props/UIProp.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(PropsToDropMove);

namespace {

namespace random = platform::random;

constexpr int lifetime_row = 31;  // Of the "Global" table.
constexpr float scatter = 2.2f, landing_depth = 0.2f;
constexpr float first_drop_rest_seconds = 1;
constexpr int gem_ad_icon = 2;                            // Of the prop panel.
constexpr int gem_chest_dropped = 1, gem_chest_seen = 2;  // Steps of the first gem chest.

bool CanTakeProps(const Collider& collider) {
    return collider.object().has_tag("Player") || collider.object().layer() == layer_index("Vehicle");
}

/// Chests hold more once the player has let a few of them go.
int DrawGems() {
    // The usual range holds while the count is below both settings, so the smaller one decides:
    // with 3 and 5, the other range begins at a count of 3.
    const PropsToDropData& chest = PropsToDropDataManager::Instance().MiningArray[PropKind::gem_chest];
    const int missed = PropsToDropDataManager::flushNumtime();
    const bool usual = missed < Global::Int("AndFrequency") && missed < Global::Int("AndFrequency1");
    return to_int(usual ? random::range(chest.attribute1, chest.attribute2)
                        : random::range(chest.attribute3, chest.attribute4));
}

}  // namespace

void PropsToDropMove::onStart(int lei, Vec3 start1, std::function<void(int)> action) {
    _action = std::move(action);
    const float angle = random::range(-scatter, scatter) * 3.14f / 180;
    const float radius = random::range(-scatter, scatter);
    onStart(lei, start1, start1 + Vec3(radius * std::cos(angle), -landing_depth, radius * std::sin(angle)), false);
}

void PropsToDropMove::onStart(int lei, Vec3 start1, Vec3 start2, bool diyi) {
    第一次掉落 = diyi;
    leixing = lei;
    // The clock stays at 0 during the flight, because update returns early until Land sets
    // `recycle`.
    timer = 0;
    time = Global::Float(lifetime_row);
    if (lei == PropKind::gem_chest) flushNum = DrawGems();
    const bool out_of_reach =
        lei == PropKind::gold_chest || lei == PropKind::super_pickaxe || lei == PropKind::gem_chest;
    // These kinds can't be touched in mid-air; Land turns the collider on again for them. The
    // other kinds can be picked up while they still fly.
    object().require<SphereCollider>()->set_enabled(!out_of_reach);
    flights::Jump(*this, start1, start2).then(this, [this] { Land(); });
}

void PropsToDropMove::Land() {
    if (ended_) return;
    object().require<SphereCollider>()->set_enabled(true);
    recycle = true;
    // The call is bound to this component, so Vanish can cancel it if the prop ends during the
    // rest.
    if (第一次掉落) call_after(first_drop_rest_seconds, this, [this] { start_routine(sds()); });
}

Routine PropsToDropMove::sds() {
    flights::Homing homing;
    while (!homing.Step(object(), GameInTheOre::Instance->intheore->position())) co_await next_frame();
}

void PropsToDropMove::update() {
    if (!recycle) return;
    timer += delta_time();
    if (timer > time) return Expire();
    // The panel gets the share of time used up, not what is left: 12 seconds out of 30 gives 0.4.
    if (truebool) UIProp::I().倒计时显示(timer / time);
}

bool PropsToDropMove::道具掉落类型() const {
    return 第一次掉落 &&
           (leixing == PropKind::super_pickaxe || leixing == PropKind::rock_rate || leixing == PropKind::rock_refresh);
}

void PropsToDropMove::on_trigger_enter(Collider& other) {
    if (ended_ || !CanTakeProps(other)) return;
    // A first power-up outside battle is gone before the panel hears of it. `truebool` stays false
    // on this path, so no countdown is shown for it.
    if (道具掉落类型() && !isBattle) {
        Vanish();
    } else {
        truebool = true;
    }
    UIProp::I().OnUpdatedParameter(*this);
}

void PropsToDropMove::on_trigger_exit(Collider& other) {
    if (ended_ || !CanTakeProps(other)) return;
    truebool = false;
    UIProp::I().关闭弹窗(leixing);
}

void PropsToDropMove::Expire() {
    using Props = PropsToDropDataManager;
    if (道具掉落类型()) RockProps::GiftLeft(leixing);
    // This count is what DrawGems reads for the next gem chest, so a chest left to expire can move
    // the next one to the other range.
    if (leixing == PropKind::gem_chest) Props::SetFlushNumtime(Props::flushNumtime() + 1);
    if (leixing == PropKind::gold_chest) Props::SetGoldCointime(Props::goldCointime() + 1);
    OnsetAni();
}

void PropsToDropMove::OnsetAni() {
    if (ended_) return;
    Vanish();
    // Vanish leaves `truebool` and `leixing` as they were, so both can still be read here.
    if (truebool) UIProp::I().关闭弹窗(leixing);
    Account& account = *DataManager::mAccount;
    if (leixing == PropKind::gem_chest && account.mAndaxediem() == gem_chest_dropped) {
        account.SetAndaxediem(gem_chest_seen);
        UIProp::I().道具抖动(gem_ad_icon);
    }
}

// The pool may hand the object out again before this component is removed, so from here on it keeps its hands off.
void PropsToDropMove::Vanish() {
    // Set first, so that trigger events, a late Land or on_destroy find the prop ended and do
    // nothing more.
    ended_ = true;
    recycle = false;
    tween::kill(this);
    cancel_calls(this);
    ReleaseMark();
    destroy();
    ObjPool::Instance().Recycle(object());
}

// Not ended: it is going with its scene.
void PropsToDropMove::on_destroy() {
    // Vanish has already released the mark in that case. Releasing it again could free the mark of
    // a newer prop of the same kind.
    if (ended_) return;
    ReleaseMark();
    if (道具掉落类型()) RockProps::GiftLeft(leixing);
    if (truebool && !is_shutting_down()) UIProp::I().关闭弹窗(leixing);
}

void PropsToDropMove::ReleaseMark() {
    PropsToDropDataManager& props = PropsToDropDataManager::Instance();
    if (leixing == PropKind::gold_chest) props.金币宝箱刷新();
    if (leixing == PropKind::gem_chest) props.砖石宝箱刷新();
    if (leixing == PropKind::super_pickaxe) props.超级稿 = 0;
    if (leixing == PropKind::rock_refresh && GameTimePet::Instance) GameTimePet::Instance->掉落刷新道具 = false;
}

}  // namespace game
