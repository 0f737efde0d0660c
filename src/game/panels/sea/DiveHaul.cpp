#include "game/panels/sea/DiveHaul.h"

#include "game/buildings/sea/BuildingSubmarine.h"
#include "game/data/features/CollectorDataManager.h"
#include "game/data/features/SubmarineDataManager.h"
#include "game/mining/rocks/Rocks.h"

namespace game {
namespace {

constexpr int seconds_a_gold_roll = 6;  // Ore is rolled for each second.
constexpr int last_plain_find = 2;

}  // namespace

DiveHaul DiveHaul::Roll(const std::vector<int>& finds) {
    const SubmarineDataManager& table = SubmarineDataManager::Instance();
    const Amount chunk = Rocks::BaseChunkValue();
    const Amount duration = BuildingSubmarine::DiveSeconds();

    DiveHaul haul;
    for (const int find : finds) {
        haul.num += duration.scaled(table.矿石随机值(find)) * chunk;
        haul.coin += (duration / seconds_a_gold_roll).scaled(table.金币随机值(find)) * chunk;
        haul.dim += Amount::from_float(table.宝石随机值(find));
    }
    for (const int find : finds) {
        if (find <= last_plain_find) continue;
        const std::string& category = table.当前物体数据(find).name;
        const int place = CollectorDataManager::Instance().返回获得的道具id(category);
        if (place > 0) haul.lia[category].push_back(place);
    }
    return haul;
}

}  // namespace game
