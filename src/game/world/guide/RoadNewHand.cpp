/*
 * Shows the first world's building sites and hands those that can be built to the guide arrow.
 * Messages of the chain evaluate a site again until it is marked built, and OnVfo has the guide
 * drop it as a target.
 */
#include "game/world/guide/RoadNewHand.h"

#include "game/buildings/mines/BuildingNewines.h"
#include "game/data/World.h"
#include "game/data/world/BuildingsDataManager.h"
#include "game/world/guide/RoadBuildings.h"
#include "game/world/guide/RoadNewHandTwo.h"

namespace game {

REGISTER_COMPONENT(RoadNewHand);

void RoadNewHand::Init() {
    // Must come before Watch, which evaluates at once and may already show the lock.
    CopyDisplays(*object().require<RoadBuildings>());
    if (world == World::first) Watch();
}

void RoadNewHand::OnVfo(bool b) {
    BuildingsDataManager::Instance().OnBool(Nasme, b);
    if (RoadNewHandTwo::Instance) RoadNewHandTwo::Instance->Forget(object());
}

void RoadNewHand::RoadUnLockShow(bool) {
    if (IsOutsideChain()) return;
    const bool available = IsAvailable();
    object().set_active(available);
    if (!available) return;

    if (IsHouseTooLow()) {
        if (!IsTile()) ShowLock(true);
    } else if (IsMarkedBuilt()) {
        StopWatching();
    } else if (!IsTile()) {
        // Repeated at each message while the site is unbuilt, because the guide switches itself
        // off when its check finds no new target.
        HandTargetToGuide();
        ShowLock(false);
    }
}

// Only the home island's new mine waits its turn; the others come with their islands.
bool RoadNewHand::IsOutsideChain() const {
    constexpr int first_outer_island = 2;
    return Nasme == "newmines" && object().require<BuildingNewines>()->Island() >= first_outer_island;
}

void RoadNewHand::HandTargetToGuide() const {
    if (!RoadNewHandTwo::Instance) return;
    RoadNewHandTwo::Instance->重置数据(BuildingsDataManager::Instance().OnRock(Nasme), object().find("UnbuildModel"));
}

}  // namespace game
