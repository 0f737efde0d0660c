/*
 * Sizes a texture to a share of the screen, makes it the main camera's target and the quad's
 * picture, and withdraws it from both on destruction.
 */
#include "game/world/camera/RTCamera.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace game {

REGISTER_COMPONENT(RTCamera);

void RTCamera::describe(Fields& fields) {
    fields.required("mat", mat);
    fields.required("quadTF", quadTF);
}

void RTCamera::SetResolution(float rate) {
    log::info("使用RTCamera:{}", rate);
    const Vec2 wanted = Vec2(screen_size()) * rate;
    // At least one pixel each way, which also keeps the ratio below from dividing by zero.
    const Int2 size{std::max(to_int(wanted.x), 1), std::max(to_int(wanted.y), 1)};
    quadTF->set_local_scale({static_cast<float>(size.x) / static_cast<float>(size.y), 1, 1});
    rt = std::make_shared<Texture>(size);
    if (!camera_) camera_ = Camera::main();
    camera_->target = rt;
    mat->texture = rt;
}

void RTCamera::on_destroy() {
    if (!rt) return;
    // A target that has since been replaced is left alone.
    if (camera_ && camera_->target == rt) camera_->target.reset();
    if (mat->texture == rt) mat->texture.reset();
    rt.reset();
}

}  // namespace game
