/*
 * Tracks the rock slots of one island. Init stores the id, waits a frame and collects the slots
 * from the map's tiles. From then on a finished message for this island makes it look for a
 * standing rock, and ask GameTimePet for a refresh prop when there is none. GetDisTarget1 searches
 * the same list for the nearest rock, so both depend on Init having run.
 */
#include "game/mining/rocks/BuildingRockflush.h"

#include <algorithm>
#include <limits>

#include "engine/scene/messages.h"
#include "game/core/time/Timer.h"
#include "game/data/world/MapDataManager.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/rocks/BuildingRockParent.h"
#include "game/mining/timers/GameTimePet.h"
#include "game/world/guide/RoadNewHandTwo.h"
#include "game/world/map/CreateMap.h"
#include "game/world/map/MapPoint.h"

namespace game {

REGISTER_COMPONENT(BuildingRockflush);

namespace {

constexpr int home_island = 1;
constexpr float guide_delay_seconds = 1;

}  // namespace

void BuildingRockflush::on_start() {
    messages::listen(BuildingRock::finished_message, this,
                     [this](const Message& message) { OnEveryoneMessageReceived(message.as<int>()); });
}

Routine BuildingRockflush::Init(int id) {
    lsid = id;
    co_await next_frame();
    InitRockList();
    // A given 0 and a given 1 both list island 1, but only the 0 goes on to the guide.
    if (lsid != 0) co_return;
    Timer::After(guide_delay_seconds, this, [this] {
        if (RoadNewHandTwo::Instance) RoadNewHandTwo::Instance->OnAStart(this);
    });
}

void BuildingRockflush::InitRockList() {
    nameid = lsid == 0 ? home_island : lsid;
    rockList = SlotsOf(nameid);
}

std::vector<Ref<BuildingRockParent>> BuildingRockflush::SlotsOf(int island) {
    const auto& islands = MapDataManager::Instance().mLandIDGroups;
    if (!CreateMap::Instance || !islands.contains(island)) return {};

    std::vector<Ref<BuildingRockParent>> slots;
    for (const auto& [name, row] : islands.at(island)) {
        const std::shared_ptr<MapPoint> tile = CreateMap::Instance->FindTile(name);
        if (!tile) continue;
        for (const Ref<BuildingObj>& placed : tile->buildingObj) {
            // A tile may hold other buildings too; the cast gives null for them and they are left
            // out.
            if (const Ref<BuildingRockParent> slot = placed.as<BuildingRockParent>()) slots.push_back(slot);
        }
    }
    return slots;
}

void BuildingRockflush::OnEveryoneMessageReceived(int island) {
    if (island == nameid) GetDisTarget();
}

void BuildingRockflush::GetDisTarget() const {
    // An empty list has no standing rock either, so an island without slots counts as cleared.
    const bool any_stands =
        std::ranges::any_of(rockList, [](const auto& slot) { return slot && slot->HasPresentRock(); });
    if (!any_stands && GameTimePet::Instance) GameTimePet::Instance->矿堆刷新出现();
}

Ref<BuildingRock> BuildingRockflush::GetDisTarget1() const {
    if (!GameInTheOre::Instance) return {};
    const Vec3 player = GameInTheOre::Instance->object().position();

    Ref<BuildingRock> nearest;
    float least = std::numeric_limits<float>::max();
    for (const Ref<BuildingRockParent>& slot : rockList) {
        if (!slot || !slot->HasPresentRock() || !slot->object().is_active()) continue;
        const float away = distance(slot->object().position(), player);
        // Of two equally near slots the earlier one stays: distances 5, 3, 3 give the second.
        if (away >= least) continue;
        least = away;
        nearest = slot->buildingRock;
    }
    return nearest;
}

}  // namespace game
