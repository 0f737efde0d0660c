/// The controller of the scene "Game": it loads the current world beside it and brings up the HUD.
#pragma once

#include "game/core/scenes/BaseScene.h"

namespace game {

class RTMono;

class LevelScene : public BaseScene {
public:
    static inline Ref<LevelScene> Instance;
    static inline Ref<RTMono> mono;  ///< The level's settings: the reference table of the object "配置".

    /// A map template by its bare name: preloaded, or else "map/" + name. Null when there is none.
    static Asset<Template> FindMapTemplate(std::string_view name);

    std::string SceneName() const override { return "GameScene"; }
    void Initialize() override;

private:
    Routine StartSetup() override;
    void on_destroy() override;

    Routine BuildLevel();
    Routine Preload();
    Routine LoadWorld();
};

}  // namespace game
