/// A group of rocks for the tutorial: those under the same parent as this.
#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace game {

class BuildingRock;

class TheNoviceWho : public Component {
public:
    int id = 0;

    void describe(Fields& fields) override;
    /// Whether any of its rocks still stands.
    bool Onhave();

private:
    void on_create() override;

    std::vector<Ref<BuildingRock>> buildingRocks;
};

}  // namespace game
