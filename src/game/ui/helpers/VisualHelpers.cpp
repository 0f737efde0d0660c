/*
 * Drives small visual effects from the component callbacks: some set a sorting order once at the
 * start, others move a texture, a rotation or a camera a little in each update. The star is the
 * one with a sequence: switching it on plays a tween that shows the filled star, fires the
 * optional effect midway and hides the empty star at the end.
 */
#include "game/ui/helpers/VisualHelpers.h"

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/frame.h"
#include "game/core/time/Timer.h"

namespace game {

REGISTER_COMPONENT(ComStar);
REGISTER_COMPONENT(UVMover);
REGISTER_COMPONENT(RotateUI);
REGISTER_COMPONENT(ParticleSystemDepthAuto);
REGISTER_COMPONENT(EmptyForRaycast);
REGISTER_COMPONENT(SetLayer);
REGISTER_COMPONENT(SetMaterial);
REGISTER_COMPONENT(SetPathPos);
REGISTER_COMPONENT(ShowTime);

void ComStar::describe(Fields& fields) {
    fields.required("starBg", starBg);
    fields.required("star", star);
    fields("activeEffect", activeEffect);
    fields("timeScale", timeScale);
}

void ComStar::on_start() {
    if (activeEffect) start_routine(WarmUpEffect());
}

// Has the effect active for one frame, so that its first activation falls here and not in the
// middle of a pop.
Routine ComStar::WarmUpEffect() {
    activeEffect->set_active(true);
    co_await next_frame();
    activeEffect->set_active(false);
}

void ComStar::ActiveStar(bool value) {
    IsActive = value;
    tween::kill(this);  // A pop under way would hide the empty star again.
    star->set_enabled(value);
    if (value) {
        Pop();
    } else {
        starBg->set_enabled(true);
    }
}

// At the default timeScale of 0.75 the swelling takes 0.1125 seconds and each settling step 0.075,
// so the empty star goes after 0.2625 seconds. The fade runs beside the sequence and ends with the
// swelling.
void ComStar::Pop() {
    constexpr float swollen = 1.5f, shrunk = 0.7f;
    const float swell_seconds = timeScale * 0.15f, settle_seconds = timeScale * 0.1f;
    const Ref<Object> filled = star->object();
    filled->set_local_scale(0);
    GraphicExtensions::SetAlpha(*star, 0);
    tween::fade(star, 1, swell_seconds);
    tween::sequence(this)
        .add(tween::scale(filled, swollen, swell_seconds))
        .call(this, [this] { PlayEffect(); })
        .add(tween::scale(filled, shrunk, settle_seconds))
        .add(tween::scale(filled, 1, settle_seconds))
        .call(this, [this] { starBg->set_enabled(false); });
}

void ComStar::PlayEffect() {
    if (!activeEffect) return;
    // The parent comes first, since the local position is relative to it.
    activeEffect->set_parent(object());
    activeEffect->set_local_position({starBg->rect().extent().x / 2, 0, 0});
    activeEffect->set_active(true);
    activeEffect->require<Particles>()->play();
}

void UVMover::describe(Fields& fields) {
    fields("horizontalSpeed", horizontalSpeed);
    fields("verticalSpeed", verticalSpeed);
}

void UVMover::on_start() {
    if (const Ref<MeshRenderer> renderer = object().get<MeshRenderer>()) material_ = renderer->material();
    // The speeds are read just once, so a later change to them has no effect on the scrolling.
    tempDelta = {horizontalSpeed, verticalSpeed * 2};
    // Whole turns are dropped now and then, before they cost precision.
    constexpr float wrap_seconds = 5;
    // Truncation keeps the sign: 12.75 becomes 0.75 and -3.25 becomes -0.25, which look the same
    // on a repeating texture.
    Timer::Repeat(0, TimeEvent::forever, wrap_seconds, this, [this] { currentOffset -= glm::trunc(currentOffset); });
}

void UVMover::update() {
    if (step_count() % 2 != 0 || !material_ || !material_->texture) return;
    currentOffset += tempDelta;
    material_->texture_offset = currentOffset;
}

void RotateUI::describe(Fields& fields) {
    fields("m_speed", m_speed);
}

// Scaling by the frame's time keeps the speed independent of the frame rate.
void RotateUI::update() {
    object().rotate({0, 0, m_speed * delta_time()});
}

void ParticleSystemDepthAuto::on_start() {
    const Ref<Canvas> canvas = Canvas::of(object());
    // Particles outside a canvas keep their own sorting.
    if (!canvas) return;
    for (const Ref<Particles>& particles : object().get_all_in_children<Particles>()) {
        particles->sorting_layer = canvas->sorting_layer;
        particles->sorting_order = canvas->sorting_order + 1;
    }
}

void SetLayer::describe(Fields& fields) {
    fields("sortingOrder", sortingOrder);
}

void SetLayer::on_start() {
    object().require<MeshRenderer>()->sorting_order = sortingOrder;
}

void SetMaterial::describe(Fields& fields) {
    fields.required("material", material);
}

void SetMaterial::Run() {
    for (const Ref<MeshRenderer>& renderer : object().get_all_in_children<MeshRenderer>())
        renderer->set_material(material);
}

void SetPathPos::describe(Fields& fields) {
    fields.required("camerbase", camerbase);
    fields("val", val);
}

// With val at 8, an x of -8 gives 0, 0 gives 0.5 and 8 gives 1. val must not be 0, and the camera
// must have a dolly.
void SetPathPos::late_update() {
    camerbase->dolly.value().position = (object().local_position().x + val) / (val * 2);
}

void ShowTime::describe(Fields& fields) {
    fields("time", time);
}

}  // namespace game
