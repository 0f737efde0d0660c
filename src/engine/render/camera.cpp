/*
 * Keeps a roster of the enabled cameras, from which the main one and the drawing order are worked
 * out at each call. A camera's transform and lens become a `View`, built anew each time from the
 * current screen or target size, and the conversions between world and screen all go through it.
 */
#include "engine/render/camera.h"

#include "engine/assets/fields.h"
#include "engine/render/texture.h"
#include "engine/scene/roster.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float design_aspect = 9.0f / 16;

Roster<Camera> running_cameras;

/// A screen narrower than the design shows more above and below, rather than less at the sides.
Lens fitted(Lens lens, Int2 size) {
    // On a 1080 by 2400 screen growth is 0.5625 * 2400 / 1080 = 1.25: a half height of 5 becomes
    // 6.25, and a field of view of 60 degrees about 71.6, since it is the tangent of the half
    // angle that scales.
    const float growth = design_aspect * static_cast<float>(size.y) / static_cast<float>(size.x);
    if (growth <= 1) return lens;
    lens.half_height *= growth;
    lens.field_of_view = 2 * degrees(std::atan(std::tan(radians(lens.field_of_view) / 2) * growth));
    return lens;
}

}  // namespace

REGISTER_COMPONENT(Camera);

void describe_lens(Fields& fields, Lens& lens) {
    fields("field_of_view", lens.field_of_view);
    fields("orthographic", lens.orthographic);
    fields("half_height", lens.half_height);
    fields("near", lens.near);
    fields("far", lens.far);
}

Ref<Camera> Camera::main() {
    Camera* best = nullptr;
    running_cameras.each([&](Camera& camera) {
        // On equal orders the later one in the roster wins, which matches the stable sort in
        // `all()`.
        if (camera.clears && !camera.screen && (!best || camera.order >= best->order)) best = &camera;
    });
    return best;
}

std::vector<Ref<Camera>> Camera::all() {
    std::vector<Ref<Camera>> cameras;
    running_cameras.each([&](Camera& camera) { cameras.emplace_back(camera); });
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    return cameras;
}

void Camera::describe(Fields& fields) {
    describe_lens(fields, lens);
    fields("background", background);
    fields("order", order);
    fields("clears", clears);
    fields("screen", screen);
    std::optional<std::vector<std::string>> layers;
    fields("layers", layers);
    // With no layers given the mask stays as it was, while an empty list leaves it 0.
    if (!layers) return;
    culling_mask = 0;
    for (const std::string& layer : *layers) culling_mask |= layer_mask(layer);
}

View Camera::view() const {
    if (screen) return View::of_screen(screen_size());
    const Int2 size = target ? target->size() : screen_size();
    return {object().position(), object().rotation(), fitted(lens, size), size};
}

Vec3 Camera::world_to_screen(Vec3 point) const {
    // Only x and y are scaled to pixels; the factor of 1 lets the distance through unchanged.
    return world_to_viewport(point) * Vec3(screen_size(), 1);
}

Vec3 Camera::screen_to_world(Vec3 point) const {
    return viewport_to_world(point / Vec3(screen_size(), 1));
}

Ray Camera::screen_ray(Vec2 point) const {
    return view().ray_through(point / Vec2(screen_size()));
}

void Camera::on_enable() {
    running_cameras.add(this);
}

void Camera::on_disable() {
    running_cameras.remove(this);
}

}  // namespace engine
