/// Keeps its object turned toward another, or toward the main camera.
#pragma once

#include "game/core/prelude.h"

namespace game {

class LookAtCamera : public Component {
public:
    void describe(Fields& fields) override;

    Ref<Object> Player;  ///< What to look at.

private:
    void on_create() override;
    void update() override;
    void FallBackOnCamera();
};

}  // namespace game
