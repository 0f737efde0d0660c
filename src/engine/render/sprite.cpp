/*
 * Draws a picture as one textured quad, either in its object's plane or turned to the camera.
 * Bounds and painting both place the corners by extent() and the pivot, so a change to one must be
 * matched in the other.
 */
#include "engine/render/sprite.h"

#include "engine/assets/fields.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float pixels_per_unit = 100;

}  // namespace

REGISTER_COMPONENT(Sprite);

void Sprite::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("picture", picture);
    fields("color", color);
    fields("size", size);
    fields("pivot", pivot);
    fields("faces_camera", faces_camera);
    fields("additive", additive);
    fields("on_top", on_top);
}

Vec2 Sprite::extent() const {
    // A 200 x 50 picture gives 2 x 0.5 units; without size and picture the extent is zero.
    return size.value_or(picture ? Vec2(picture->size()) / pixels_per_unit : Vec2(0));
}

Bounds Sprite::world_bounds() {
    const Bounds local{Vec3(-pivot * extent(), 0), Vec3((1.0f - pivot) * extent(), 0)};
    if (!faces_camera) return local.transformed(object().world_matrix());
    // The quad may turn any way, so the box holds a sphere out to the farthest corner: pivot (0,
    // 0) and extent 2 x 1 reach 2.24 at scale 1.
    const float reach = length(glm::max(-local.min, local.max) * object().world_scale());
    return Bounds::around(object().position(), Vec3(2 * reach));
}

void Sprite::paint(Painter& painter) {
    if (!picture) return;
    const auto corner = [this](Vec2 share) {
        // v is flipped because the share rises from the bottom, whereas texture rows run from the
        // top.
        return PaintVertex{Vec3((share - pivot) * extent(), 0), {share.x, 1 - share.y}, color};
    };
    const PaintVertex corners[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    const Mat4 transform = faces_camera ? compose(object().position(), painter.eye_rotation(), object().world_scale())
                                        : object().world_matrix();
    painter.quads({.texture = picture.get(), .transform = transform, .additive = additive, .on_top = on_top}, corners);
}

}  // namespace engine
