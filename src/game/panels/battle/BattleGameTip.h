/// One pointer that stays on the screen and turns toward something in the world.
#pragma once

#include "game/core/prelude.h"

namespace engine {
class Image;
class Rect;
}  // namespace engine

namespace game {

class UIBase;

struct BattleGameTip {
    Ref<Rect> self;      ///< The pointer.
    Ref<Rect> agent;     ///< Stands at the target's point on the screen.
    Ref<Object> rotObj;  ///< The part that turns.
    Ref<Object> target;
    Ref<Image> 进度;       ///< Its progress ring, if it has one.
    bool isEnter = false;  ///< It is at the edge, and at full size.

    /// Places it beside its target, or at the edge of the screen with its arrow out. Call it in every step.
    void Follow(const UIBase& panel);
};

}  // namespace game
