/// The place from which monsters raid the home island, at a fixed interval once the player has been to a battle.
#pragma once

#include <vector>

#include "game/world/BuildingObj.h"

namespace game {

class BuildingHomeMonster : public BuildingObj {
public:
    static constexpr char BuildName[] = "BuildingHomeMonster";

    /// One raid: a few of the monsters that open the next battle.
    Routine InitMonster();

    void on_trigger_exit(Collider& other) override;

private:
    void Init() override;
    void RemoveMonster(MonsterObj& dead);

    std::vector<Ref<MonsterObj>> monsters;  ///< The living raiders.
};

}  // namespace game
