/*
 * Fills the shared defence panel with what is particular to a tower: its ad placements, its prices
 * and its figures. They come from the row of the current defence level, and an upgrade passes that
 * row's health and attack on to the building.
 */
#include "game/panels/battle/UITower.h"

#include "engine/scene/messages.h"
#include "game/battle/towers/BuildingTower.h"
#include "game/data/battle/TowerDataManager.h"
#include "game/services/ads/AdsEvent.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {
namespace {

// The default level is read anew at each call, so `Row()` follows the level as it rises. The level
// must lie inside the table, as nothing here checks it.
const TowerData& Row(int level = Defence::LV()) {
    return TowerDataManager::Instance().MiningArray[level];
}

}  // namespace

AdsEvent UITower::FreeUpgradePlacement() const {
    return AdsEvent::炮塔免费升级;
}

AdsEvent UITower::InterstitialPlacement() const {
    return AdsEvent::炮塔升级;
}

int UITower::RowCount() const {
    return TowerDataManager::Instance().MiningArray.size();
}

Amount UITower::Price() const {
    return Row().Goldlong;
}

void UITower::RaiseLevel() {
    // Hands the building its new figures before the message goes out, so that the listeners find
    // it already refitted.
    BuildingTower_num->OnResets(Row().hplong, Row().attlong);
    BuildingTower_num->OnEffTora();
    messages::send(BuildingTower::refit_message);
}

void UITower::ShowFigures() {
    const TowerData &now = Row(), &next = Row(NextLevel());
    OnTitle({
        LanguagesManager::Name("hp") + UIOre::OnValue(now.hplong),  // The word ends in its own space.
        UIOre::OnValue(next.hplong),
        LanguagesManager::Name("atk") + " " + UIOre::OnValue(now.attlong),
        UIOre::OnValue(next.attlong),
        LevelLine(),
        LevelLine(),
    });
}

}  // namespace game
