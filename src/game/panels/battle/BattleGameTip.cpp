/*
 * Projects the target onto the screen, puts `agent` at that point, hangs the pointer on it and
 * keeps the pointer within the screen area. Whether the pointer had to be held at the edge decides
 * its arrow and its size.
 */
#include "game/panels/battle/BattleGameTip.h"

#include "engine/animation/tween.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "game/ui/UIBase.h"
#include "game/ui/helpers/UIMathEx.h"

namespace game {
namespace {

constexpr Vec3 tempVe3{-2, 2, 0};  // From the target to the point in the world at which the pointer stands.
constexpr float resting_scale = 0.8f;
constexpr float resize_seconds = 0.1f;

}  // namespace

void BattleGameTip::Follow(const UIBase& panel) {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !target || !self->object().active_self()) return;

    const Vec2 on_screen(camera->world_to_screen(target->position() + tempVe3));
    const Vec3 point = panel.Root()->require<Rect>()->screen_to_world(on_screen);
    agent->object().set_position(point);

    const Object& canvas = *panel.canvasRoot().FormTrans();
    UIMathEx::AnchorTo(self, UISide::TopLeft, agent, UISide::BottomRight, canvas);
    const bool at_edge = UIMathEx::SetUIArea(self, UIMathEx::ScreenArea(*canvas.require<Scaler>()), canvas);
    rotObj->set_active(at_edge);
    // The tween starts only when the state changes. Without the exchange each step would start
    // another one.
    if (std::exchange(isEnter, at_edge) != at_edge)
        tween::scale(self->object(), at_edge ? 1 : resting_scale, resize_seconds);

    const Vec3 way = point - rotObj->position();
    const float angle = angle_between(axis::up, way);
    // The sign comes from the side on which the point lies: straight to the right, 90 is written
    // as -90, and straight to the left it stays 90.
    rotObj->set_local_euler({0, 0, way.x > 0 ? -angle : angle});
}

}  // namespace game
