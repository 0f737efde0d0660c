/// The scene "GameStoneMiner", in which the first block field is played by itself.
#pragma once

#include <vector>

#include "game/core/scenes/BaseScene.h"

namespace game {

/// Its controller, which loads the field beside it.
class StoneMinerScene : public BaseScene {
public:
    static inline Ref<StoneMinerScene> Instance;

    std::string SceneName() const override { return "StoneMinerScene"; }
    void Initialize() override { Instance = this; }

private:
    Routine StartSetup() override;
    Routine BuildLevel();
    void on_destroy() override;
};

/// Places and drives the player there, as the map root does in a world. A world loads the same field, so this must
/// never be part of the field's own scene.
class StoneMinerManger : public Component {
public:
    static inline Ref<StoneMinerManger> Instance;

    void describe(Fields& fields) override;
    /// Shows the HUD without the world map.
    static void UIShow();
    static void OnDestory();  ///< Hides the HUD.

private:
    void on_create() override;
    void on_enable() override;
    void on_start() override;
    void update() override;
    void on_destroy() override;
    Routine InitPlayer();

    std::vector<Ref<Object>> 主角出生点;  ///< The player appears at the first.
};

}  // namespace game
