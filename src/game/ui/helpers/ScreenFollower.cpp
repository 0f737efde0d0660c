/*
 * Projects the target through the main camera and puts the object on that point, keeping the
 * object's own z.
 */
#include "game/ui/helpers/ScreenFollower.h"

#include "engine/render/camera.h"

namespace game {

REGISTER_COMPONENT(ScreenFollower);

void ScreenFollower::prepare() {
    constexpr Vec2 out_of_sight{-10000, -10000};
    const Ref<Camera> camera = Camera::main();
    // Without a target or camera the point has depth 0 and so goes out of sight, like one behind
    // the camera.
    const Vec3 point = target && camera ? camera->world_to_screen(target->position()) : Vec3(0);
    object().set_position(Vec3(point.z > 0 ? Vec2(point) : out_of_sight, object().position().z));
}

}  // namespace game
