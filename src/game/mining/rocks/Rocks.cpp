/*
 * Gives rocks their shared feel, landing spots and reward values. The routines tween a model that
 * the caller passes in, while the value functions read the player's current boosts and weapon, so
 * a result holds for the moment of the call.
 */
#include "game/mining/rocks/Rocks.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "game/core/Const.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/sound/Vibration.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/equipment/WeaponBusinessmanDataManager.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/data/mining/MiningDataManager.h"
#include "game/data/world/WorldDataManager.h"
#include "game/mining/timers/TimeManagement.h"
#include "platform/random.h"

namespace game::Rocks {

namespace {

constexpr float vibration_guard_seconds = 0.1f;
constexpr float shake_reach = 0.03f, shake_step_seconds = 0.05f;
const Vec3 squashed{1.1f, 0.78f, 1.1f};
constexpr float squash_seconds = 0.22f;
constexpr float duck_depth = 0.4f;
constexpr int coin_distance_id = 25;  // In "Global".

void Vibrate() {
    // One event serves all rocks as a clock: it has no action, and belongs to the timer itself, so
    // it does not hang on any one rock.
    static TimeEventPtr isVibrate;
    if (isVibrate && isVibrate->IsScheduled()) return;
    isVibrate = Timer::After(vibration_guard_seconds, Timer::Instance(), {});
    Vibration::Vibrate(Const::Vibrate_Time_Fierce);
}

}  // namespace

void FeelHit() {
    Vibrate();
    SoundManager::Instance().PlaySound(platform::random::range(0, 2) == 0 ? "Rock1" : "Rock2");
}

Routine MoveToPositionX(Ref<Object> model) {
    // The model's own scale belongs to its sinking and rising.
    if (const Ref<Object> stones = model->find("Stones")) {
        tween::kill(stones);
        stones->set_local_scale(squashed);
        tween::scale(stones, 1.0f, squash_seconds).ease(Ease::out_back);
    }
    // The x runs -0.03, 0.03, -0.03 and back to 0, four moves of 0.05 s; the last one is not
    // waited for.
    for (int swing = 0; swing < 3; ++swing) {
        tween::move_local_x(model, swing == 1 ? shake_reach : -shake_reach, shake_step_seconds);
        co_await seconds(shake_step_seconds);
    }
    tween::move_local_x(model, 0, shake_step_seconds);
}

Routine Duck(Ref<Object> model, float rest_height) {
    tween::scale(model, 0.0f, 0.3f);
    tween::move_local_y(model, rest_height - duck_depth, 0.2f);
    // Both tweens are done after 0.3 s, so the model stays at scale 0 for the last 0.2 s.
    co_await seconds(0.5f);
}

Routine Grow(Ref<Object> model, float rest_height) {
    tween::move_local_y(model, rest_height, 0.4f);
    tween::scale(model, 1.0f, 0.3f).ease(Ease::out_back);
    co_await seconds(0.4f);
}

Vec3 LandingNear(Vec3 from, float height, float reach, float degrees) {
    // With a reach of 1.2 and 2.2 degrees, x shifts by up to 1.2 and z by less than 0.05.
    const float angle = platform::random::range(-degrees, degrees) * 3.14f / 180;
    const float radius = platform::random::range(-reach, reach);
    return {from.x + radius * std::cos(angle), height, from.z + radius * std::sin(angle)};
}

float CoinPickupDistance() {
    return Global::Float(coin_distance_id);
}

Amount Boosted(Amount value) {
    // A rate of 0 means no boost and must not be multiplied in; a rate of 2 turns 10 into 20.
    if (const float rate = TimeManagement::RocksTimeRarc(); rate > 0) value *= to_int(rate);
    return WorldDataManager::Revenue(value) * WeaponBusinessmanDataManager::Instance().StoneRate();
}

Amount BaseChunkValue() {
    Amount value = MiningDataManager::Instance().MiningArray[1].OreModelValue;
    if (DataManager::mAccount->WeaponData_LV() >= 1) {
        value *= std::max<Amount>(WeaponLevel1DataManger::Instance().Current().stoneRate, 1);
    }
    return Boosted(value);
}

}  // namespace game::Rocks
