/// A place where a rock stands. It picks the grade, and picks again when the house grows or the rocks are refreshed.
#pragma once

#include <map>

#include "game/mining/rocks/BuildingRock.h"

namespace game {

class BuildingRockParent : public BuildingObj {
public:
    static constexpr char BuildName[] = "rock";

    Ref<BuildingRock> buildingRock;  ///< The present rock; empty before the first step and for an unknown grade.

    void describe(Fields& fields) override;
    Int3 CheckRange() const override { return {90, 5, 0}; }

    bool HasPresentRock() const { return buildingRock && buildingRock->Rock_bool; }

private:
    void Init() override;
    void OnEveryoneMessageReceived();  ///< Draws the grade anew.
    void CreateRock();

    Ref<Object> 矿石;                        ///< A stand-in that shows in pictures of the map.
    std::map<int, Ref<BuildingRock>> pairs;  ///< Every rock that it has made, by grade.
    int id = 0;                              ///< The present grade.
};

}  // namespace game
