/*
 * Keeps each enabled billboard turned like the main camera, once per effects phase and also at the
 * moment it is enabled, so that it need not wait for that phase.
 */
#include "engine/render/billboard.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

Roster<Billboard> running_billboards;

// After the cameras have moved.
const System billboards(Phase::effects, [] { running_billboards.each([](Billboard& each) { each.face_camera(); }); });

}  // namespace

REGISTER_COMPONENT(Billboard);

void Billboard::describe(Fields& fields) {
    fields("upright", upright);
}

void Billboard::face_camera() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    // Upright boards take only the camera's heading, so its pitch and roll are dropped.
    const Quat wanted = upright ? facing(flat(camera->object().forward())) : camera->object().rotation();
    constexpr float same_turn = 0.999999f;  // Leaving it alone keeps everything below it from being placed anew.
    // A quaternion and its negative are the same turn, hence the absolute value.
    if (std::abs(dot(wanted, object().rotation())) < same_turn) object().set_rotation(wanted);
}

void Billboard::on_enable() {
    running_billboards.add(this);
    face_camera();
}

void Billboard::on_disable() {
    running_billboards.remove(this);
}

}  // namespace engine
