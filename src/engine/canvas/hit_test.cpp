/*
 * Finds which object a touch at a screen point belongs to. hit brings the layout up to date, goes
 * through the canvases from front to back and lets search descend each tree with the point turned
 * into the object's own space. The search fills a Finds with an exact hit and the first near one,
 * and best chooses between them. press_target climbs from there to an object that takes presses,
 * and tap_point uses it to check that a tap would arrive.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/control.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/group.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/stage.h"
#include "platform/device.h"

#include <ranges>

namespace engine::pointer {
namespace {

/// Whether a point of the object's own space may touch it or anything below it.
bool admits(const Object& object, Vec2 point) {
    const Ref<Group> group = object.get<Group>();
    if (group && group->enabled() && !group->blocks_touches) return false;
    const Ref<ClipArea> clip = object.get<ClipArea>();
    return !clip || !clip->enabled() || clip->rect().area().contains(point);
}

enum class Catch { none, nearby, exact };

Catch catches(const Object& object, Vec2 point) {
    Catch result = Catch::none;
    for (const auto& component : object.component_list()) {
        if (!component->enabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            if (graphic->touchable() && graphic->rect().area().contains(point)) return Catch::exact;
        } else if (const auto* handler = dynamic_cast<const PointerHandler*>(component.get())) {
            if (!handler->takes_presses() && !handler->takes_drags()) continue;
            if (handler->rect().area().contains(point)) return Catch::exact;
            // A near catch is noted but not returned, because a later component may still catch
            // the point exactly.
            if (handler->touch_area().contains(point)) result = Catch::nearby;
        }
    }
    return result;
}

bool takes_presses(const Object& object) {
    return std::ranges::any_of(object.get_all<PointerHandler>(),
                               [](const auto& handler) { return handler->is_running() && handler->takes_presses(); });
}

struct Finds {
    Ref<Object> exact;
    Ref<Object> nearby;  ///< A small control in front of that, whose reach covers the point.

    /// Reach wins over a backdrop, but never takes a touch that is squarely on another control.
    Ref<Object> best() const {
        if (!nearby) return exact;
        // A small button beside a pressable one loses to it when the point is on the latter, but
        // wins if it lies under it, like a close button on a pressable panel.
        return exact && takes_presses(*exact) && !nearby->is_under(*exact) ? exact : nearby;
    }
};

/// Front to back, until something is hit exactly.
void search(Object& object, Vec2 point, Finds& finds) {
    // Asked before the children, so a clip or an open group shuts out the whole subtree.
    if (!admits(object, point)) return;
    for (const auto& child : object.child_list() | std::views::reverse) {
        if (!child->active_self() || stage::is_canvas(*child)) continue;
        const Vec3 scale = child->local_scale();
        // A child flattened to nothing cannot be hit, and the division below needs a scale other
        // than zero.
        if (scale.x == 0 || scale.y == 0) continue;
        // Undoes position, rotation and scale in turn: for an unturned child at x 100 with scale
        // 2, x 120 becomes 10.
        const Vec3 turned = inverse(child->local_rotation()) * Vec3(point - Vec2(child->local_position()), 0);
        search(*child, Vec2(turned) / Vec2(scale), finds);
        if (finds.exact) return;
    }
    // The object comes after its children, since it is drawn beneath them.
    const Catch caught = catches(object, point);
    if (caught == Catch::exact) finds.exact = object;
    // The first near one found is the frontmost, so later ones do not replace it.
    if (caught == Catch::nearby && !finds.nearby) finds.nearby = object;
}

bool lets_touches_through(const Object& object) {
    for (Ref<Object> above = object.parent(); above; above = above->parent()) {
        const Ref<Group> group = above->get<Group>();
        if (group && group->enabled() && !group->blocks_touches) return true;
    }
    return false;
}

Ref<Object> nearest_pressable(Ref<Object> object) {
    while (object && !takes_presses(*object)) object = object->parent();
    return object;
}

}  // namespace

Ref<Object> hit(Vec2 screen_point) {
    lay_out_canvases();
    const std::vector<Canvas*> canvases = stage::sorted_canvases();
    Finds finds;
    for (Canvas* canvas : canvases | std::views::reverse) {
        const std::optional<Vec2> point = stage::from_screen(*canvas, screen_point);
        if (point && !lets_touches_through(canvas->object())) search(canvas->object(), *point, finds);
        // A near catch does not end the search, so it may still compete with an exact hit on a
        // canvas further back.
        if (finds.exact) break;
    }
    return finds.best();
}

Ref<Object> press_target(Vec2 screen_point) {
    return nearest_pressable(hit(screen_point));
}

std::optional<Vec2> tap_point(const Object& target) {
    const Ref<Rect> rect = target.get<Rect>();
    if (!rect || !target.is_active()) return {};
    lay_out_canvases();
    const Vec2 point = rect->screen_area().center();
    if (!Area{Vec2(0), platform::device::screen_size()}.contains(point)) return {};

    const Ref<Object> pressed = press_target(point);
    // The tap counts if it reaches the same control that the target itself leads to, such as the
    // button around a label, or something below the target.
    if (!pressed || !(pressed == nearest_pressable(rect->object()) || pressed->is_under(target))) return {};
    // A control that is switched off leaves the touch to whatever lies around it.
    const Ref<Control> control = (target.get<Control>() ? target : *pressed).get<Control>();
    if (control && !control->is_usable()) return {};
    return point;
}

}  // namespace engine::pointer
