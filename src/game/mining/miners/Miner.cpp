/*
 * Builds a miner's body, weapon and bag from his table row and switches him between waiting and
 * working. Create looks up the row and calls Init, which leaves him switched off with his tip
 * zones hidden; a later SetBehaviorTree either starts his tree or shows the zones in which the
 * player gets the offer to hire him. The enabled state of the controller doubles as the record of
 * whether he is hired.
 */
#include "game/mining/miners/Miner.h"

#include "engine/canvas/slider.h"
#include "engine/navigation/steering.h"
#include "game/buildings/mines/BuildingNewines.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/data/equipment/ModelDataManager.h"
#include "game/data/mining/MinerDataManager.h"
#include "game/data/mining/NewinesDataManager.h"
#include "game/data/world/WorldDataManager.h"
#include "game/mining/actors/WeaponObj.h"
#include "game/mining/miners/MinerGameInTheOre.h"
#include "game/panels/buildings/UIMinerTips.h"
#include "game/ui/RTMono.h"

namespace game {
namespace {

constexpr char near_zone[] = "近距离提示", far_zone[] = "远距离提示";
constexpr int bow = 2, last_weapon = 4;  // Rows of "weapon". The others are swung.

}  // namespace

void Miner::Create(int id, Ref<BuildingNewines> data, Vec3 pos) {
    buildingNewines = std::move(data);
    minerData = &MinerDataManager::Instance().mGroups[id];
    // Leaving here skips Init, so he has no body; MinerManger checks for that and does not keep
    // him.
    if (!ModelDataManager::Instance().mGroups.contains(minerData->model)) return log::error("monster add Error");
    Init(CreateBody(minerData->model));
    modelObj->set_position(pos);
}

void Miner::Init(const Ref<Object>& obj) {
    MonsterObj::Init(obj);
    if (minerData->weapon == bow) {
        Arm<WeaponSagittary>(bow);
    } else if (minerData->weapon >= 1 && minerData->weapon <= last_weapon) {
        Arm<WeaponGun>(minerData->weapon);
    }
    UpdateLevel();
    minerGameInTheOre = obj->add<MinerGameInTheOre>();
    // The bag reads its miner when it first shows itself empty, so this has to be set before its
    // on_create runs.
    minerGameInTheOre->OnMiner(*this);
    if (hpSlider) hpSlider->object().set_active(false);

    controller->set_enabled(false);
    SetBoxTip(false);
    WatchTipZone(near_zone, false);
    WatchTipZone(far_zone, true);
}

void Miner::WatchTipZone(const char* name, bool far) {
    const auto enter = [this, far] {
        UIMinerTips::I().target = modelObj;
        UIMinerTips::I().OnShow(buildingNewines, *this, far);
    };
    RTEvent::OnPlayer(rTMono->FindGameObject(name), this, enter, [this] {
        if (UIMinerTips::I().target == modelObj) UIMinerTips::I().Hide();  // It may have moved on to his neighbour.
    });
}

void Miner::SetBoxTip(bool isActive) {
    for (const char* name : {near_zone, far_zone}) rTMono->FindGameObject(name)->set_active(isActive);
}

void Miner::SetBehaviorTree(bool isActive) {
    controller->set_enabled(isActive);
    gameObj->set_active(true);
    MonsterObj::SetBehaviorTree(isActive);
    // The zones are the reverse of work: on while he waits, off once he is hired.
    SetBoxTip(!isActive);
}

bool Miner::IsUnlock() const {
    return controller->enabled();
}

void Miner::UpdateLevel() {
    modelObj->require<PathAgent>()->max_speed = minerData->speed;
}

void Miner::SetAttactTarget(const Ref<Object>& obj) {
    modelObj->require<DestinationSetter>()->target = obj;
}

Amount Miner::Rate() const {
    const Amount value = buildingNewines->tableNewinesData->stoneValue;
    // A stone value of 0 counts as 1. The bag divides by this rate to get its blocks.
    return WorldDataManager::Revenue(value == 0 ? Amount(1) : value);
}

Amount Miner::OnBagCapacity() const {
    // The table gives the capacity in chunks, so it grows with the rate: 10 chunks at a rate of 5
    // hold 50 ore.
    return minerData->bagCapacity * Rate();
}

void Miner::矿石(const Ref<Object>& tr, const Ref<Object>& zhong, Amount numa, Ref<BuildingNewines> building) {
    minerGameInTheOre->矿石(tr, zhong, numa, std::move(building));
}

}  // namespace game
