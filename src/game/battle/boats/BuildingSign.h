/// The signs that show the next battle level. The one of a battle map also leads there.
#pragma once

#include "game/world/BuildingObj.h"

namespace engine {
class Text;
}

namespace game {

class BuildingSignHome : public BuildingObj {
public:
    static constexpr char BuildName[] = "Sign";

    void describe(Fields& fields) override;
    void InitLevel();

private:
    void Init() override { InitLevel(); }

    Ref<Text> 关卡;  ///< The level.
};

class BuildingSign : public BuildingObj {
public:
    static constexpr char BuildName[] = "Sign";

    void describe(Fields& fields) override;

    /// Writes the level anew.
    void InitLevel();
    /// The entries panel appears with it.
    void SetActive(bool active);
    /// Loads the next battle.
    void EnterGame();

private:
    void Init() override;
    void EnterZone();
    void Board();

    Ref<Object> Box;     ///< The zone.
    Ref<Text> 关卡;      ///< The level.
    Ref<Object> target;  ///< Where the entries panel floats.
};

}  // namespace game
