/// Keeps an element of a panel over a thing in the world, also when that takes it off the screen.
#pragma once

#include "engine/canvas/rect.h"
#include "game/core/prelude.h"

namespace game {

class ScreenFollower : public Element {
public:
    Ref<Object> target;

    /// The camera moves after the late updates, so it catches up again just before it is drawn.
    void prepare() override;

private:
    void late_update() override { prepare(); }
};

}  // namespace game
