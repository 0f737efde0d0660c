/*
 * Carries a mined chunk from its rock to a landing point and on to its carrier, pays its worth
 * there and gives the object back to the pool. `OnRockStart` stores the terms and starts `Travel`,
 * which lands, waits, flies home, credits and recycles in that order. The chunk itself moves
 * without arcs, while its look hops and tumbles around it, so the distance tests are not affected
 * by the show.
 */
#include "game/mining/drops/Drop_the_mobile.h"

#include "engine/assets/fields.h"
#include "engine/scene/frame.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/drops/Flights.h"
#include "game/mining/drops/ObjPool.h"
#include "game/mining/miners/Miner.h"
#include "game/mining/miners/MinerGameInTheOre.h"
#include "game/panels/battle/UIBattleVictory.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(Drop_the_mobile);

namespace {

constexpr float min_distance = 0.1f;  // From the landing point.
constexpr float rest_seconds = 0.2f;

// For show only. Landing points lie in a row a little under the ground, so the look is spread out and lifted.
constexpr float rest_lift = 0.38f, rest_spread = 0.9f;
constexpr float landing_arc = 1.1f, bounce_height = 0.22f, homing_arc = 1.3f;
const Vec3 tumble_per_second{520, 200, 0};

/// Its own numbers, which leave the draws of play alone.
platform::Random show_random;

}  // namespace

void Drop_the_mobile::describe(Fields& fields) {
    fields.required("look", look_);
}

void Drop_the_mobile::OnRockStart(float _distance, float _speed, Amount _Gold, Vec3 v3, bool _gold, bool _isBattle,
                                  bool 发动, Ref<Miner> miners, int b_hp) {
    time_distance = _distance;
    Gold = _Gold;
    b_golg = _gold;
    Hp = b_hp;
    isBattle = _isBattle;
    发动回收 = 发动;
    miner = std::move(miners);
    for_miner_ = bool(miner);
    // The bag's position is copied, so the chunk still has a target if the miner moves or
    // disappears during the flight.
    if (miner) v3posminer = miner->minerGameInTheOre->object().position();
    rest_offset_ = {0, rest_lift, show_random.range(-rest_spread, rest_spread)};

    // The object may be launched again, so a journey still running is stopped first; two at once
    // would both move the chunk and both credit it.
    travel_.stop();
    object().set_active(true);
    travel_ = start_routine(Travel(v3, _speed));
}

// The object's next user may not be a mined chunk.
void Drop_the_mobile::on_disable() {
    if (!look_) return;
    look_->set_local_position(Vec3(0));
    look_->set_local_rotation(no_rotation);
}

// A chunk for a miner skips the wait and flies off as soon as it has rested. Crediting comes
// before `Recycle`, which gives the object up for reuse.
Routine Drop_the_mobile::Travel(Vec3 landing, float speed) {
    co_await Land(landing, speed);
    while (!for_miner_ && !IsCalledHome()) {
        if (IsCoin()) flights::Spin(object());
        co_await next_frame();
    }
    co_await FlyHome();
    Credit();
    ObjPool::Instance().Recycle(object());
}

Routine Drop_the_mobile::Land(Vec3 landing, float speed) {
    const float span = distance(object().position(), landing);
    for (float left = span; left >= min_distance; left = distance(object().position(), landing)) {
        object().set_position(move_toward(object().position(), landing, speed * delta_time()));
        // A span below 0.1 never enters the loop, so this does not divide by zero. With a span of
        // 4 and 1 left, the look is 0.75 of the way along its arc.
        MoveLook(Vec3(0), rest_offset_, landing_arc, 1 - left / span);
        co_await next_frame();
    }
    // The loop stops up to 0.1 short of the landing point, so the chunk is put exactly on it.
    object().set_position(landing);
    object().set_local_rotation(no_rotation);
    for (float rested = 0; rested < rest_seconds; rested += delta_time()) {
        MoveLook(rest_offset_, rest_offset_, bounce_height, rested / rest_seconds);
        co_await next_frame();
    }
    // Inside the loop the share stays below 1, so this last call sets the look down exactly on its
    // resting offset.
    MoveLook(rest_offset_, rest_offset_, 0, 1);
}

Routine Drop_the_mobile::FlyHome() {
    const Vec3 start = object().position();
    flights::Homing homing;
    while (!homing.Step(object(), Home())) {
        const float flown = distance(start, object().position());
        const float left = distance(object().position(), Home()) - flights::Homing::usual_reach;
        // The share compares the way flown with the way left until the reach: 3 flown and 1.5 from
        // home gives 3 / (3 + 1) = 0.75. It is worked out anew each frame because the player's
        // backpack may move. `Step` has just returned false, so `left` is not negative.
        MoveLook(rest_offset_, Vec3(0), homing_arc, flown > 0 ? flown / (flown + left) : 0);
        co_await next_frame();
    }
}

void Drop_the_mobile::MoveLook(Vec3 from, Vec3 to, float height, float share) {
    // The offsets are added in world axes, so turning the chunk does not swing its look around.
    look_->set_position(object().position() + flights::Parabola(from, to, height, share));
    look_->rotate(tumble_per_second * delta_time());
}

bool Drop_the_mobile::IsCalledHome() const {
    return (isBattle && b_golg && UIBattleVictory::I().isShow()) || flights::MayCollectAtOnce(发动回收) ||
           distance(object().position(), Home()) < time_distance;
}

Vec3 Drop_the_mobile::Home() const {
    return for_miner_ ? v3posminer : GameInTheOre::Instance->intheore->position();
}

// Coins and bottles go to the player without a look at `for_miner_`. Ore for a miner is lost if
// the miner is gone or full; otherwise it is multiplied by the miner's rate, so 10 at a rate of 2
// adds 20.
void Drop_the_mobile::Credit() {
    if (b_golg) return IsCoin() ? GameInTheOre::Instance->On_Gold(Gold) : flights::HealPlayer();
    if (!for_miner_) {
        GameInTheOre::Instance->On_Zhuan(Gold);
        GameInTheOre::Instance->背包矿石增加();
    } else if (miner && !miner->GetIsFull()) {
        miner->minerGameInTheOre->OnTotalOre_Num(Gold * miner->Rate());
    }
}

}  // namespace game
