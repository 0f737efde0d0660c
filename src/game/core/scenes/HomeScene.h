/// The controller of the first scene: runs the start-up behind the loading screen, then loads the game.
#pragma once

#include "game/core/scenes/BaseScene.h"

namespace game {

class HomeScene : public BaseScene {
public:
    static const Ref<HomeScene>& Instance() { return mInstance; }

    void describe(Fields& fields) override;
    std::string SceneName() const override { return "HomeScene"; }
    void Initialize() override;

    Ref<Object> SDK;           ///< Holds the outside services; switched on once the save object exists.
    Ref<Object> DebugConsole;  ///< Switched off at once.

private:
    Routine StartSetup() override;

    static inline Ref<HomeScene> mInstance;
};

}  // namespace game
