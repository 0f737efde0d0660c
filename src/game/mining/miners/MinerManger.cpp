/*
 * Makes the miners of one mine and hands out rocks to them. Init has to run before CreateMiner,
 * which takes the table row and the standing places from the mine. GetDisTarget finds nothing
 * until Init has filled the rock list, three frames in.
 */
#include "game/mining/miners/MinerManger.h"

#include <limits>

#include "engine/base/text.h"
#include "game/buildings/mines/BuildingNewines.h"
#include "game/core/Const.h"
#include "game/data/DataManager.h"
#include "game/data/mining/NewinesDataManager.h"
#include "game/mining/miners/Miner.h"
#include "game/mining/rocks/BuildingRockParent.h"
#include "game/mining/rocks/BuildingRockflush.h"

namespace game {

REGISTER_COMPONENT(MinerManger);

Routine MinerManger::Init(Ref<BuildingNewines> buildingNewines) {
    _buildingNewines = buildingNewines;
    co_await next_frame();
    _buildingNewines->levelUpAction = [this] { UpdateLevel(); };
    co_await next_frame();
    co_await next_frame();
    rockList = BuildingRockflush::SlotsOf(_buildingNewines->tableNewinesData->landid);
}

Routine MinerManger::CreateMiner(int i, bool isActive) {
    const bool is_new = i >= Count();
    const std::shared_ptr<Miner> miner = is_new ? std::make_shared<Miner>() : miners[i];
    if (is_new) {
        // Entry `i` of a comma-separated list names the row: with "3,5,8", miner 1 is of row 5. A
        // missing entry throws.
        const int kind = parse_int(split(_buildingNewines->tableNewinesData->minerInfo, ',').at(i));
        miner->Create(kind, _buildingNewines, _buildingNewines->GetTransform(i)->position());
        // A miner without a body is not stored, so Count does not grow and a later call for the
        // same index tries again.
        if (!miner->gameObj) co_return;
        miners.push_back(miner);
    }
    co_await next_frame();
    miner->SetBehaviorTree(isActive);
    if (is_new && !isActive && DataManager::OtherChannel() == Const::theim) miner->gameObj->set_active(false);
}

Ref<BuildingRock> MinerManger::GetDisTarget(const Miner& miner) const {
    Ref<BuildingRock> nearest;
    float least = std::numeric_limits<float>::max();
    for (const Ref<BuildingRockParent>& slot : rockList) {
        if (!slot || !slot->HasPresentRock()) continue;
        const Ref<BuildingRock>& rock = slot->buildingRock;
        const float away = distance(slot->object().position(), miner.modelObj->position());
        if (rock->IsGolden() || rock->Rock_isFinding || away >= least) continue;
        least = away;
        nearest = rock;
    }
    // Claimed in the same call that finds it, so the next miner to ask skips this rock. The claim
    // holds until something clears the flag, as MinerGoBack does.
    if (nearest) nearest->Rock_isFinding = true;
    return nearest;
}

void MinerManger::UpdateLevel() {
    for (const std::shared_ptr<Miner>& miner : miners) miner->UpdateLevel();
}

void MinerManger::on_destroy() {
    for (const std::shared_ptr<Miner>& miner : miners) {
        // The miners are not components of this object, so their bodies have to be destroyed by
        // hand.
        if (miner->gameObj) miner->gameObj->destroy();
    }
    miners.clear();
}

}  // namespace game
