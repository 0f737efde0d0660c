/*
 * Unpacks the text columns of a battle level into waves of monster groups, and looks levels up by
 * number.
 */
#include "game/data/battle/BattleDataManager.h"

#include <array>

#include "engine/base/text.h"

namespace game {

REGISTER_TABLE(BattleDataManager);

int BattleData::WaveCount() const {
    return static_cast<int>(split(num, ',').size());
}

BattleMonster BattleData::GetMonInfo(int index) const {
    const std::array waves{&MonsterNum1, &MonsterNum2, &MonsterNum3, &MonsterNum4, &MonsterNum5, &MonsterNum6};
    // A start list of "0,10,25" means three waves, and index 1 starts at 10. An index past the
    // list throws.
    BattleMonster wave{TableUtil::Ints(num).at(index)};
    for (const std::string& group : split(*waves.at(index), ';')) {
        const std::vector<int> cells = TableUtil::Ints(group);
        // A group "3,2,5,1" is five monsters of kind 3 and level 2 at spawn point 1; fewer than
        // four cells throw.
        wave.monsterInfos.push_back({cells.at(0), cells.at(1), cells.at(2), cells.at(3)});
    }
    return wave;
}

const BattleData* BattleDataManager::GetBattleData(int level) const {
    const BattleData* row = mGroups.find(level);
    if (!row) log::warning("GetBattleData null :{}", level);
    return row;
}

}  // namespace game
