/// One pointer that stays on the screen and turns toward something in the world.
#pragma once

#include "game/core/prelude.h"

namespace engine {
class Image;
class Rect;
}  // namespace engine

namespace game {

struct BattleGameTip {
    Ref<Rect> self;      ///< The pointer.
    Ref<Rect> agent;     ///< Stands at the target's point on the screen.
    Ref<Object> rotObj;  ///< The part that turns.
    Ref<Object> target;
    Ref<Image> 进度;  ///< Its progress ring, if it has one.
    bool isEnter = false;
};

}  // namespace game
