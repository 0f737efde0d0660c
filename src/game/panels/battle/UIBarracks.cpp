/*
 * Supplies the barracks' part of the upgrade flow from table rows chosen by the shared defence
 * level. `OnBuildingMine` has to come before an upgrade, because `RaiseLevel` uses the building
 * without testing it.
 */
#include "game/panels/battle/UIBarracks.h"

#include "engine/base/text.h"
#include "game/battle/towers/BuildingBarracks.h"
#include "game/data/battle/BarracksDataManager.h"
#include "game/services/ads/AdsEvent.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {
namespace {

// The default argument is evaluated at each call, so `Row()` follows the level as it changes.
const BarracksData& Row(int level = Defence::LV()) {
    return BarracksDataManager::Instance().MiningArray[level];
}

}  // namespace

AdsEvent UIBarracks::FreeUpgradePlacement() const {
    return AdsEvent::兵营免费升级;
}

AdsEvent UIBarracks::InterstitialPlacement() const {
    return AdsEvent::兵营升级;
}

int UIBarracks::RowCount() const {
    return BarracksDataManager::Instance().MiningArray.size();
}

Amount UIBarracks::Price() const {
    // The cost stands in the row of the present level, not in that of the next.
    return Row().goldlong;
}

void UIBarracks::RaiseLevel() {
    BuildingBarracks_num->OnEffBaar();
    // Hands over the hit points of the present row; no level is changed here.
    BuildingBarracks_num->OnResets(Row().hplong);
}

void UIBarracks::ShowFigures() {
    const BarracksData &now = Row(), &next = Row(NextLevel());
    // The order must match the texts named "说明" in the prefab. They go in pairs, the present
    // figure and then the next; only the level line is the same in both places. At the top level
    // `next` is the present row, so the pairs show equal figures.
    OnTitle({
        LevelLine(),
        LevelLine(),
        LanguagesManager::Name("hp") + UIOre::OnValue(now.hplong),
        UIOre::OnValue(next.hplong),
        LanguagesManager::Name("capacity") + UIOre::OnValue(now.capacity),
        UIOre::OnValue(next.capacity),
        LanguagesManager::Name("efc") + float_text(now.create) + LanguagesManager::Name("time2"),
        float_text(next.create),
        LanguagesManager::Name("soldier_lv") + std::to_string(Defence::LV()),
        std::to_string(NextLevel()),
    });
}

}  // namespace game
