/*
 * Sets up a barracks soldier from his table rows and controls when he is seen, walks and decides.
 * Create stores the rows and the barracks, then builds the body; showing him and handing him a
 * target are separate calls.
 */
#include "game/battle/actors/Dogface.h"

#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/steering.h"
#include "game/battle/towers/BuildingBarracks.h"
#include "game/data/battle/BarracksDataManager.h"
#include "game/data/battle/DogfaceDataManager.h"
#include "game/data/battle/DogfaceLevelDataManager.h"

namespace game {

void Dogface::Create(const BarracksData& battleData, const Ref<BuildingBarracks>& building) {
    barrack = building;
    dogfaceLevelData = &DogfaceLevelDataManager::Instance().mArray[battleData.lv];
    dogfaceData = &DogfaceDataManager::Instance().mGroups[battleData.dogfaceid];
    SetStrength(dogfaceLevelData->hp.to_float(), dogfaceLevelData->att.to_float());
    // Init reads the rows and the barracks, so they are set above, before this call.
    Init(CreateBody(dogfaceLevelData->model));
    modelObj->set_position(barrack->出生点->position());
}

void Dogface::Init(const Ref<Object>& obj) {
    Fighter::Init(obj);
    TakeWeapon(dogfaceData->weapon, dogfaceLevelData->weapon);
    SetPace(dogfaceLevelData->speed, dogfaceLevelData->attspeed);
    SetRanges(dogfaceData->range, dogfaceData->arriveRange, dogfaceData->attackRange);
    behaviorTree->set_variable("BuildObj", Ref<Object>(barrack->object()));
}

void Dogface::SetBodyActive() {
    // The tree goes off before the body comes on, so he cannot act on it until it is switched on
    // again.
    SetBehaviorTree(false);
    gameObj->set_active(true);
}

void Dogface::SetAttactTarget(const Ref<Object>& obj) {
    modelObj->require<DestinationSetter>()->target = obj;
}

}  // namespace game
