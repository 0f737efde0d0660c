/// Places rectangles against each other and keeps them on the screen.
#pragma once

#include "engine/canvas/area.h"
#include "game/core/prelude.h"

namespace engine {
class Rect;
class Scaler;
}  // namespace engine

namespace game {

enum class UISide { Bottom, BottomLeft, BottomRight, Left, Right, Top, TopLeft, TopRight };

/// Everything is measured in the space of `canvas`, whose origin is the middle of the screen.
struct UIMathEx {
    /// From that side or corner of the bounds to their centre.
    static Vec2 GetBoundsOffset(const Area& bounds, UISide side);
    /// Lays a point of `src`, which must be anchored and pivoted at the centre, on a point of `tar`.
    static void AnchorTo(const Ref<Rect>& src, UISide srcSide, const Ref<Rect>& tar, UISide tarSide,
                         const Object& canvas);
    /// Pushes a rectangle back inside an area around the origin. True if it had to.
    static bool SetUIArea(const Ref<Rect>& target, const Area& area, const Object& canvas);

    /// Half the screen in whole pixels.
    static Vec2 HalfScreen();
    /// Canvas units to a pixel.
    static float UnitsPerPixel(const Scaler& scaler);
    /// The whole screen, in canvas units.
    static Area ScreenArea(const Scaler& scaler);
};

}  // namespace game
