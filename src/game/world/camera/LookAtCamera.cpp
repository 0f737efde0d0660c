/*
 * Turns its object toward `Player` at each step, and puts the main camera in that field whenever
 * it is empty.
 */
#include "game/world/camera/LookAtCamera.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"

namespace game {

REGISTER_COMPONENT(LookAtCamera);

void LookAtCamera::describe(Fields& fields) {
    fields("Player", Player);
}

void LookAtCamera::on_create() {
    FallBackOnCamera();
}

void LookAtCamera::update() {
    FallBackOnCamera();  // What outlives a scene needs the next scene's camera.
    if (Player) object().look_at(Player->position());
}

void LookAtCamera::FallBackOnCamera() {
    if (Player) return;
    // Without a main camera the field stays empty, and the next step tries again.
    if (const Ref<Camera> camera = Camera::main()) Player = camera->object();
}

}  // namespace game
