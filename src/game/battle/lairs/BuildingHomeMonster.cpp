/*
 * Sends small raids against the home island and clears away their dead. One raid is tried at once
 * and further ones by timer, each checking anew whether raids are allowed. Raiders of overlapping
 * raids share one list, so the victory ad waits until that list is empty.
 */
#include "game/battle/lairs/BuildingHomeMonster.h"

#include "game/battle/actors/Monster.h"
#include "game/battle/flow/BattleManger.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/services/ads/AdsManager.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(BuildingHomeMonster);

namespace {

constexpr int fewest_raiders = 2, most_raiders = 3;
constexpr float body_kept_seconds = 3;

}  // namespace

void BuildingHomeMonster::Init() {
    MonsterObj::OnAnyDeath(this, [this](MonsterObj& dead) { RemoveMonster(dead); });
    start_routine(InitMonster());
    Timer::Every(Global::Float("HomeMonsterInterval"), this, [this] { start_routine(InitMonster()); });
}

Routine BuildingHomeMonster::InitMonster() {
    // The timer keeps running after this exit, so a later raid can succeed once the account has
    // changed.
    if (DataManager::mAccount->FirstGoBattle() != 1) co_return;
    const BattleData* battle = BattleDataManager::Instance().GetBattleData(BattleManger::level());
    if (!battle) co_return;
    const BattleMonsterInfo group = battle->GetMonInfo(0).monsterInfos.at(0);

    // The upper bound is exclusive, hence the + 1: the range 2 to 4 gives two or three raiders,
    // created one per frame.
    for (int left = platform::random::range(fewest_raiders, most_raiders + 1); left > 0; --left) {
        const auto raider = std::make_shared<Monster>();
        raider->Create(group.monsterid, group.level, object().position());
        monsters.emplace_back(raider.get());
        co_await next_frame();
    }
}

void BuildingHomeMonster::RemoveMonster(MonsterObj& dead) {
    // Every death in the scene is reported here; erasing nothing means that the dead was no raider
    // of this place.
    if (std::erase(monsters, &dead) == 0) return;
    dead.gameObj->destroy_after(body_kept_seconds);  // Raids go on for as long as the scene does.
    if (monsters.empty() && AdsManager::IsAllowShowInters)
        AdsManager::instance->ShowInterstitialVideo(AdsEvent::家园入侵胜利, {}, false, true);
}

void BuildingHomeMonster::on_trigger_exit(Collider& other) {
    if (IsPlayer(other)) log::info("The player has left the raiders' landing");
}

}  // namespace game
