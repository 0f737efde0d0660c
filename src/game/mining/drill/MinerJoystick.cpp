/*
 * Follows the finger with a ring and its handle, and switches the drill's camera on for long
 * drags. A press shows and places the ring and then runs the drag code at once; release centres
 * the handle, switches the camera off and hides the ring.
 */
#include "game/mining/drill/MinerJoystick.h"

#include "engine/assets/fields.h"
#include "game/mining/drill/BuildingVehicle.h"

namespace game {

REGISTER_COMPONENT(MinerJoystick);

namespace {

constexpr float camera_share = 0.5f;  // Of the radius: a longer drag brings in the drill's camera.

void SwitchCamera(bool on) {
    if (BuildingVehicle::Instance) BuildingVehicle::Instance->SwitchCamera(on);
}

}  // namespace

void MinerJoystick::describe(Fields& fields) {
    fields.required("background", background);
    fields.required("handle", handle);
    fields("radius", radius);
    fields("fixedPosition", fixedPosition);
}

void MinerJoystick::SetMode() {
    background->set_anchored_position(fixedPosition);
    background->object().set_active(true);
}

void MinerJoystick::on_pointer_down(const PointerEvent& event) {
    background->object().set_active(true);
    background->object().set_local_position(Vec3(rect().screen_to_local(event.position), 0));
    on_drag(event);
}

void MinerJoystick::on_drag(const PointerEvent& event) {
    // The drag is measured in the ring's own space, so a press must move the ring before it calls
    // this. The handle stops at `radius`, but the camera test takes the full drag: with the
    // default radius of 10 it needs more than 5.
    const Vec3 drag(background->screen_to_local(event.position), 0);
    handle->set_local_position(move_toward(Vec3(0), drag, radius));
    if (length(drag) > radius * camera_share) SwitchCamera(true);
}

void MinerJoystick::on_pointer_up(const PointerEvent&) {
    handle->set_local_position(Vec3(0));
    SwitchCamera(false);
    background->object().set_active(false);
}

}  // namespace game
