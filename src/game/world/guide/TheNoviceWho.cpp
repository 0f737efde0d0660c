/*
 * Registers a tutorial rock group with the account and tells on request whether one of its rocks
 * still stands.
 */
#include "game/world/guide/TheNoviceWho.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "game/data/DataManager.h"
#include "game/mining/rocks/BuildingRock.h"

namespace game {

REGISTER_COMPONENT(TheNoviceWho);

void TheNoviceWho::describe(Fields& fields) {
    fields("id", id);
    fields("buildingRocks", buildingRocks);
}

void TheNoviceWho::on_create() {
    DataManager::mAccount->theNoviceWhos.push_back(this);
}

bool TheNoviceWho::Onhave() {
    // Gathered at the first question if the template lists none; an empty result is searched for
    // again next time.
    if (buildingRocks.empty()) buildingRocks = object().container()->get_all_in_children<BuildingRock>();
    // A rock that no longer exists counts as gone.
    return std::ranges::any_of(buildingRocks, [](const Ref<BuildingRock>& rock) { return rock && rock->Rock_bool; });
}

}  // namespace game
