/*
 * Polls at intervals whether the target's position lies in the camera's view, and emits an event
 * when the answer differs from the last one reported.
 */
#include "game/core/behaviours/IsRendering.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"

namespace game {

REGISTER_COMPONENT(IsRendering);

void IsRendering::describe(Fields& fields) {
    fields("Target", Target);
    fields("camTransform", camTransform);
    fields("offsetTime", offsetTime);
}

void IsRendering::on_create() {
    time = game_time();
}

void IsRendering::SetParam(Ref<Object> target, Ref<Camera> camera, float offset, float delay) {
    Target = std::move(target);
    camTransform = std::move(camera);
    offsetTime = offset;
    delayTime = game_time() + delay;
}

bool IsRendering::IsInView(Vec3 worldPos) const {
    const Ref<Camera> camera = camTransform ? camTransform : Camera::main();
    // Without any camera the target counts as out of view.
    if (!camera) return false;
    const Vec3 place = camera->world_to_viewport(worldPos);
    // Viewport x and y run from 0 to 1 across the picture, while z is the depth.
    const bool in_depth = place.z > 0 && place.z >= camera->lens.near && place.z <= camera->lens.far;
    return in_depth && place.x >= 0 && place.x <= 1 && place.y >= 0 && place.y <= 1;
}

void IsRendering::update() {
    // After SetParam at time 10 with delay 2 and offset 0.5, the first check comes just after 12
    // and the next about 0.5 later.
    if (!Target || game_time() <= std::max(delayTime, time)) return;
    time = game_time() + offsetTime;
    const bool in_view = IsInView();
    // The empty optional equals neither true nor false, so the first check gets past this line.
    if (std::exchange(isRendering, in_view) == in_view) return;
    onEvent.emit(*this, in_view ? EventType::OnBecameVisible : EventType::OnBecameInvisible);
    log::write(log::Level::info, in_view ? "目前本物体在摄像机范围内" : "目前本物体不在摄像机范围内");
}

}  // namespace game
