/// The controller of the scene "GameBattle": it loads a battle's map beside it and starts the battle.
#pragma once

#include "game/core/scenes/BaseScene.h"

namespace game {

class RTMono;
struct BattleData;

class BattleScene : public BaseScene {
public:
    static inline Ref<BattleScene> mInstance;
    static inline const BattleData* battleData = nullptr;  ///< Set it before loading the scene.
    static inline Ref<RTMono> mono;  ///< The map's settings: the reference table of the object "配置".

    std::string SceneName() const override { return "BattleScene"; }
    void Initialize() override { mInstance = this; }

private:
    Routine StartSetup() override;
    void on_destroy() override;
    Routine BuildLevel();
};

}  // namespace game
