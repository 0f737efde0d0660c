/*
 * Holds one place on the map and swaps the rock that stands there. Init draws or takes over a
 * grade and builds its rock; later messages draw again, put the old rock away and bring back or
 * build the one for the new grade. Rocks are kept in `pairs` and reused, not destroyed.
 */
#include "game/mining/rocks/BuildingRockParent.h"

#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/scene/messages.h"
#include "engine/scene/template.h"
#include "game/data/equipment/ActorDataManager.h"
#include "game/data/mining/MiningDataManager.h"
#include "game/data/world/MainCityDataManager.h"

namespace game {

REGISTER_COMPONENT(BuildingRockParent);

namespace {

Ref<Object> CreateModel(const Ref<Object>& parent, std::string_view path) {
    const Ref<Object> made = instantiate(path, parent);
    made->reset_placement();
    made->set_active(true);
    return made;
}

}  // namespace

void BuildingRockParent::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("矿石", 矿石);
}

void BuildingRockParent::Init() {
    for (const char* message : {"Home_Rock", "Rock_And"}) {
        messages::listen(message, this, [this] { OnEveryoneMessageReceived(); });
    }
    矿石->set_active(false);
    const float scale = ActorDataManager::Instance().PlayerRow().stonescale;
    object().set_local_scale(scale == 0 ? 1 : scale);

    // In battle the grade is drawn even if inherent_Level is set, but OnEveryoneMessageReceived
    // never redraws such a place.
    id = inherent_Level == 0 || isBattle ? MainCityDataManager::Instance().Num_Rand() : inherent_Level;
    if (MiningDataManager::Instance().MiningArray.contains(id)) CreateRock();
}

void BuildingRockParent::OnEveryoneMessageReceived() {
    if (inherent_Level != 0 || !buildingRock) return;
    id = MainCityDataManager::Instance().Num_Rand();
    // If the same grade is drawn, the rock is not put away; it just rises anew below.
    if (buildingRock->LV != id) buildingRock->PutAway();

    const auto known = pairs.find(id);
    if (known == pairs.end()) return CreateRock();
    buildingRock = known->second;
    buildingRock->object().set_active(true);
    buildingRock->On_On_Reset_Rock();
}

void BuildingRockParent::CreateRock() {
    const MiningData& row = MiningDataManager::Instance().MiningArray[id];
    buildingRock = CreateModel(object(), row.mModel)->require<BuildingRock>();
    // LV and MateLV must be in place before the rock's rise reaches OnChuShi, which reads its row
    // and materials by them.
    buildingRock->MateLV = parse_int(row.cons);
    buildingRock->LV = id;
    buildingRock->mapPoint = mapPoint;
    buildingRock->landId = landId;
    pairs[id] = buildingRock;
}

}  // namespace game
