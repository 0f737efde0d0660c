/*
 * Works out positions from bounds taken in the space of one canvas. Anchoring finds a point on one
 * rectangle and sets another's centre so that their chosen points meet; clamping then shifts a
 * rectangle by what it overhangs. The screen's area comes from its pixel size and the scaler's
 * ratio.
 */
#include "game/ui/helpers/UIMathEx.h"

#include "engine/canvas/canvas.h"
#include "engine/render/view.h"

namespace game {

// For bounds of 100 by 40, BottomRight gives (-50, 20). AnchorTo subtracts that from the centre to
// reach the corner, (50, -20) from the middle.
Vec2 UIMathEx::GetBoundsOffset(const Area& bounds, UISide side) {
    const Vec2 half = bounds.size() * 0.5f;
    switch (side) {
        case UISide::Bottom: return {0, half.y};
        case UISide::BottomLeft: return half;
        case UISide::BottomRight: return {-half.x, half.y};
        case UISide::Left: return {half.x, 0};
        case UISide::Right: return {-half.x, 0};
        case UISide::Top: return {0, -half.y};
        case UISide::TopLeft: return {half.x, -half.y};
        case UISide::TopRight: return -half;
    }
    // A value outside the enum counts as the centre.
    return {0, 0};
}

void UIMathEx::AnchorTo(const Ref<Rect>& src, UISide srcSide, const Ref<Rect>& tar, UISide tarSide,
                        const Object& canvas) {
    if (!tar || tar == src) return;
    const Area target = tar->bounds_in(canvas);
    const Vec2 point = target.center() - GetBoundsOffset(target, tarSide);
    src->set_anchored_position(point + GetBoundsOffset(src->bounds_in(canvas), srcSide));
}

// With an area from -400 to 400, bounds from 380 to 480 shift by -80. A rectangle that overhangs
// both ends of an axis is aligned to the lower one.
bool UIMathEx::SetUIArea(const Ref<Rect>& target, const Area& area, const Object& canvas) {
    const Area bounds = target->bounds_in(canvas);
    const Vec2 upper = area.size() * 0.5f;
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis) {
        if (bounds.min[axis] < area.min[axis]) {
            shift[axis] = area.min[axis] - bounds.min[axis];
        } else if (bounds.max[axis] > upper[axis]) {
            shift[axis] = upper[axis] - bounds.max[axis];
        }
    }
    target->set_anchored_position(target->anchored_position() + shift);
    return shift != Vec2(0);
}

Vec2 UIMathEx::HalfScreen() {
    return screen_size() / 2;
}

// A match of exactly 1 goes by height and every other value by width: a reference width of 1280 on
// 2560 pixels gives 0.5.
float UIMathEx::UnitsPerPixel(const Scaler& scaler) {
    const Vec2 ratio = scaler.reference / Vec2(screen_size());
    return scaler.match() == 1 ? ratio.y : ratio.x;
}

Area UIMathEx::ScreenArea(const Scaler& scaler) {
    const float units = UnitsPerPixel(scaler);
    const Vec2 corner = -HalfScreen() * units;
    return {corner, corner + Vec2(screen_size()) * units};
}

}  // namespace game
