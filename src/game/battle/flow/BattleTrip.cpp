/*
 * Switches between the home world and a battle. Both directions set the shared battle flag, take
 * the player out of the scene and then request the load. The destination scene reads what was
 * stored here, so the load request comes last.
 */
#include "game/battle/flow/BattleTrip.h"

#include "game/battle/flow/BattleManger.h"
#include "game/battle/flow/BattleScene.h"
#include "game/core/GlobalFunc.h"
#include "game/data/DataManager.h"
#include "game/data/battle/BattleDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/panels/battle/UIBattleFail.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/world/guide/newHand.h"
#include "game/world/map/CreateMap.h"

namespace game::BattleTrip {
namespace {

/// Off any boat, so that the player does not go down with the scene.
void SetPlayerAside() {
    const Ref<Object>& body = Player::Instance->gameObj;
    body->set_active(false);
    body->set_parent(nullptr);
    body->keep_across_scenes();
}

}  // namespace

void LoadBattle(Way way) {
    const int level = BattleManger::level();
    BattleManger::isBattle = true;
    SetPlayerAside();
    if (newHand::Instance) newHand::Instance->OnGameOver();
    // BuildLevel refuses to run without this row.
    BattleScene::battleData = BattleDataManager::Instance().GetBattleData(level);
    AnalyticDataHelper::Setpet_fight(DataManager::mAccount->TotalPet());
    // The sign reports the level that was just won.
    AnalyticDataHelper::Setlevel_in(way == Way::sign ? level - 1 : level, static_cast<int>(way));
    GlobalFunc::LoadScene("GameBattle");
}

void LoadHome(bool by_boat) {
    CreateMap::是否乘坐船 = by_boat;
    BattleManger::isBattle = false;
    UIBattleFail::EndReplay();
    SetPlayerAside();
    GlobalFunc::LoadScene("Game");
}

}  // namespace game::BattleTrip
