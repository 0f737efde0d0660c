/// Calls for the rocks and the quake wave.
#include "call.h"
#include "engine/scene/scene.h"
#include "game/mining/actors/Player.h"
#include "game/mining/rocks/BuildingRock.h"
#include "game/panels/props/UITidalWave.h"

namespace drive {
namespace {

// Without `within` all rocks are listed and the player is not looked at. With it, a rock exactly
// at that distance from the player's model still counts.
Json rocks(std::optional<float> within) {
    Json list = Json::array();
    for (const auto& rock : engine::find_all<game::BuildingRock>()) {
        const engine::Vec3 place = rock->object().position();
        if (within && engine::distance(place, game::Player::Instance->modelObj->position()) > *within) continue;
        // A rock with the flag set has 0 piles, whatever its counters say. Otherwise a Rock_count
        // of 5 and a Rock_num of 2 give 3.
        const int piles = rock->当前矿石结束 ? 0 : rock->Rock_count - rock->Rock_num;
        list.push_back({{"x", place.x},
                        {"z", place.z},
                        {"island", rock->landId},
                        {"grade", rock->LV},
                        {"piles", piles},
                        {"golden", rock->IsGolden()}});
    }
    return list;
}

const Call calls[] = {{"rocks", rocks}, {"offer_quake", [] { game::UITidalWave::I().Show(); }}};

}  // namespace
}  // namespace drive
