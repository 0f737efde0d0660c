/*
 * Sends a burst of pooled coins to the HUD's gold counter and pays one reward for the whole burst.
 * `BtnPlay` notes the kind of reward and launches the coins; each one scatters, waits, flies and
 * ends in `OnBecamele`, which recycles it. The reward is worked out only when the coin numbered
 * `numCount` lands, from the `bet_gold` set by the latest call.
 */
#include "game/mining/drops/GoldEffectManager.h"

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "game/battle/flow/BattleManger.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/Timer.h"
#include "game/data/battle/BattleDataManager.h"
#include "game/data/mining/MiningMachineDataManager.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/data/world/WorldDataManager.h"
#include "game/mining/drops/ObjPool.h"
#include "game/panels/traders/UIPetMysterious.h"
#include "game/ui/hud/UIOre.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(GoldEffectManager);
REGISTER_COMPONENT(Param);

namespace {

constexpr float spread_seconds = 0.1f, first_wait_seconds = 0.5f, stagger_seconds = 0.02f, flight_seconds = 0.3f;
constexpr float sound_gap_seconds = 0.1f;

Amount ChestGold() {
    const Amount yield = MiningMachineDataManager::Instance().MiningMachine_Count(UIPetMysterious::I().mMineRockLv);
    return yield.scaled(PropsToDropDataManager::Instance().Onattribute1(PropKind::gold_chest));
}

Amount BattleGold() {
    return WorldDataManager::Revenue(BattleManger::Instance->battleData->PassReward);
}

}  // namespace

void Param::describe(Fields& fields) {
    fields("f_param", f_param);
}

void GoldEffectManager::describe(Fields& fields) {
    fields("mCoinPrefab", mCoinPrefab);
    fields("btnClick", btnClick);
    fields("startRangeOffect", startRangeOffect);
    fields("numCount", numCount);
}

void GoldEffectManager::on_create() {
    Instance = this;
    btn5 = UIOre::I().OnGoldTran();
}

void GoldEffectManager::BtnPlay(const Ref<Object>& trs, bool bet) {
    bet_gold = bet;
    // Only the battle's burst sets the spread back to 1; a chest's burst uses whatever the field
    // holds.
    if (!bet) startRangeOffect = 1;
    // The bound is inclusive, so the default of 10 launches 11 coins. Their waits grow from 0.52
    // to 0.72 seconds, which makes the paying coin the last to arrive. A negative `numCount` would
    // launch nothing and pay nothing.
    for (int number = 0; number <= numCount; ++number)
        LaunchCoin(trs->position(), number, first_wait_seconds + stagger_seconds * static_cast<float>(number + 1));
}

void GoldEffectManager::LaunchCoin(Vec3 from, int number, float wait_seconds) {
    const Ref<Object> coin = ObjPool::Instance().Get_Gold(mCoinPrefab.at(0));
    coin->set_parent(object(), Keep::local);
    coin->set_position(from);

    Vec3 spot = btnClick->position();
    for (int part = 0; part < 3; ++part) spot[part] += platform::random::range(-startRangeOffect, startRangeOffect);
    // The counter's position is read here at launch, so a coin does not follow it if it moves
    // later. Coin 0 takes 0.1 + 0.52 + 0.3 = 0.92 seconds in all.
    tween::sequence(coin)
        .add(tween::move(coin, spot, spread_seconds).ease(Ease::linear))
        .wait(wait_seconds)
        .add(tween::move(coin, btn5->position(), flight_seconds).ease(Ease::linear))
        .call(this, [this, coin, number] { OnBecamele(coin, number); });
}

void GoldEffectManager::OnBecamele(const Ref<Object>& obj, int nue) {
    if (nue == numCount) UIOre::I().OnGold(bet_gold ? ChestGold() : BattleGold());
    ObjPool::Instance().Recycle(obj);
    // The first landing schedules one sound and the landings before it plays return here. With
    // coins 0.02 seconds apart, one sound covers several of them.
    if (std::exchange(isEnter, true)) return;
    Timer::After(sound_gap_seconds, this, [this] {
        isEnter = false;
        SoundManager::Instance().PlaySound("GoldCount");
    });
}

}  // namespace game
