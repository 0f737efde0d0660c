/*
 * Throws a coin, bottle, gem or piece of ore, waits until it is called home, then flies it to the
 * player and pays. `onStart` sets the terms and starts the jump, whose end starts
 * `WaitAndFlyHome`; that routine credits, removes this component and recycles the object. `Credit`
 * and `on_destroy` both clear `owed` as they read it, so a saved amount is settled by just one of
 * them.
 */
#include "game/mining/drops/GoldMove.h"

#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "game/core/sound/SoundManager.h"
#include "game/data/DataManager.h"
#include "game/data/features/PetDataManager.h"
#include "game/data/world/WorldDataManager.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/drops/Flights.h"
#include "game/mining/drops/ObjPool.h"
#include "game/ui/hud/UIOre.h"

namespace game {

REGISTER_COMPONENT(GoldMove);

namespace {

constexpr int coin_skill = 2;  // Of the pets' kinds of skill.

Vec3 Home() {
    return GameInTheOre::Instance->kong->position();
}

// Zero without pets or when their total skill is of another kind. The share is a fixed addition to
// each coin, not a factor on its worth.
Amount PetsShare() {
    const Account& account = *DataManager::mAccount;
    if (account.TotalPet().empty() || account.TotalPetSkill() != coin_skill) return 0;
    return Amount::from_float(PetDataManager::Instance().OnPetSkill(account.TotalPet()));
}

}  // namespace

void GoldMove::onStart(Amount _Gold, Vec3 start1, Vec3 start2, bool _gold, bool _isBattle, float _distance, bool 发动,
                       int b_hp) {
    Gold = WorldDataManager::Revenue(_Gold);
    b_golg = _gold;
    Hp = b_hp;
    isBattle = _isBattle;
    time_distance = _distance;
    发动回收 = 发动;
    messages::listen("BattleWin", this, [this] { IsGetCoin = true; });
    flights::Jump(*this, start1, start2).then(this, [this] { start_routine(WaitAndFlyHome()); });
}

// This repeats the sums of `onStart` and `Credit`, so a change there is needed here too. At a
// revenue rate of 2 and a pets' share of 5, an amount of 10 is worth 25 as a coin and 20 as a gem.
Amount GoldMove::Worth(Amount _Gold, int b_hp) {
    const Amount worth = WorldDataManager::Revenue(_Gold);
    return b_hp <= coin ? worth + PetsShare() : worth;
}

// `onStart` writes `Gold` as well, so calling this before it would lose the saved amount.
void GoldMove::SetOwed(Amount worth) {
    Gold = worth;
    owed = true;
}

Routine GoldMove::WaitAndFlyHome() {
    while (!IsCalledHome()) {
        if (IsCoin()) flights::Spin(object());
        co_await next_frame();
    }
    flights::Homing homing;
    while (!homing.Step(object(), Home())) co_await next_frame();
    Credit();
    // `Credit` has already cleared `owed`, so the `on_destroy` that follows does not pay a second
    // time. The component must be off the object before the pool gets it, or the next user would
    // receive it too.
    destroy();
    ObjPool::Instance().Recycle(object());
}

bool GoldMove::IsCalledHome() const {
    return (isBattle && b_golg && IsGetCoin) || flights::MayCollectAtOnce(发动回收) ||
           distance(object().position(), Home()) < time_distance;
}

void GoldMove::Credit() {
    const bool was_owed = std::exchange(owed, false);
    if (!b_golg) {
        GameInTheOre::Instance->On_Zhuan(Gold);
    } else if (IsCoin()) {
        SoundManager::Instance().PlaySoundTime("Gold", true);
        // An owed coin pays exactly its saved amount, because `Worth` already counts the pets'
        // share; any other coin has the share added now, on landing.
        was_owed ? GameInTheOre::Instance->On_Gold(Gold, Gold) : GameInTheOre::Instance->On_Gold(Gold + PetsShare());
    } else if (Hp == gem) {
        was_owed ? UIOre::I().FlyOwedGems(Gold.to_int()) : UIOre::I().Onve3(Gold.to_int());
    } else {
        SoundManager::Instance().PlaySoundTime("HP", true);
        flights::HealPlayer();
    }
}

// What it brings is owed already, so a piece that goes with its scene still pays. One that goes with the app stays
// owed, and the next run pays it.
void GoldMove::on_destroy() {
    if (!std::exchange(owed, false) || is_shutting_down()) return;
    Hp == gem ? UIOre::I().LandGems(Gold) : UIOre::I().LandGold(Gold);
}

}  // namespace game
