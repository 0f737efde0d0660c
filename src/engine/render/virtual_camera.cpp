/*
 * Chooses among virtual cameras and moves a real camera to the chosen one's shot, blending on a
 * change. In the cameras phase, step_all() lets the running virtual cameras track their targets,
 * picks the one of highest priority, and has the directors switch to it and show it. Tracking
 * comes first because shot() reads the framed target it leaves. A shared turn counter settles ties
 * in favour of the camera whose enabling or change of priority came last.
 */
#include "engine/render/virtual_camera.h"

#include "engine/animation/curve.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/roster.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float lead_left_after_damping = 0.01f;

Roster<VirtualCamera> running_cameras;
Roster<CameraDirector> running_directors;
std::uint64_t last_turn = 0;

const System cameras(Phase::cameras, CameraDirector::step_all);

Shot blend(const Shot& from, const Shot& to, float t) {
    // The calls are qualified because this overload hides the engine's own. Lens values that are
    // not blended, such as near and orthographic, jump to those of `to` at once.
    Shot shot{engine::blend(from.position, to.position, t), engine::blend(from.rotation, to.rotation, t), to.lens};
    shot.lens.field_of_view = engine::blend(from.lens.field_of_view, to.lens.field_of_view, t);
    shot.lens.half_height = engine::blend(from.lens.half_height, to.lens.half_height, t);
    return shot;
}

}  // namespace

REGISTER_COMPONENT(VirtualCamera);
REGISTER_COMPONENT(CameraDirector);

void VirtualCamera::Dolly::describe(Fields& fields) {
    fields.required("track", track);
    fields("position", position);
}

void VirtualCamera::describe(Fields& fields) {
    describe_lens(fields, lens);
    fields("priority", priority_);
    fields("follow", follow);
    fields("look_at", look_at);
    fields("distance", distance);
    fields("offset", offset);
    fields("screen_point", screen_point);
    fields("damping", damping);
    fields("dolly", dolly);
}

void VirtualCamera::set_priority(int priority) {
    if (priority != priority_) turn_ = ++last_turn;
    priority_ = priority;
}

void VirtualCamera::on_create() {
    rest_position_ = object().local_position();
}

void VirtualCamera::on_enable() {
    turn_ = ++last_turn;
    // Forgets the old framing, so that the next step with a target jumps to it.
    framed_.reset();
    running_cameras.add(this);
}

void VirtualCamera::on_disable() {
    running_cameras.remove(this);
}

void VirtualCamera::track_target(bool watched) {
    if (!follow) return;  // The view stays where its target was last seen.
    const Vec3 target = follow->position() + offset;
    // The lead shrinks to 1% over `damping` seconds whatever the frame rate: 0.25 s at a damping
    // of 0.5 leaves 0.01^0.5 = 10%. A camera that no director shows or leaves snaps to its target,
    // and so is framed when its turn comes.
    if (framed_ && watched && damping > 0)
        framed_ = blend(target, *framed_, std::pow(lead_left_after_damping, delta_time() / damping));
    else
        framed_ = target;
}

Vec3 VirtualCamera::place_on_track() const {
    const std::vector<Vec3>& track = dolly->track;
    const int last = static_cast<int>(track.size()) - 1;
    // Position spreads evenly over the points, not the length: with three points 0.75 gives 1.5,
    // halfway from point 1 to point 2. At 1 the index is already the last, hence the min() below.
    // The track must not be empty, which shot() checks.
    const float along = clamp01(dolly->position) * static_cast<float>(last);
    const int index = floor_to_int(along);
    const Vec3 local = blend(track[index], track[std::min(index + 1, last)], along - static_cast<float>(index));
    return object().parent() ? object().parent()->to_world(local) : local;
}

Shot VirtualCamera::shot() const {
    Shot shot{object().position(), object().rotation(), lens};
    // A displacement from the local position at creation counts as shake and is added to a dolly's
    // or a framed position.
    const Vec3 shake = object().local_position() - rest_position_;
    if (dolly && !dolly->track.empty()) {
        shot.position = place_on_track() + shake;
    } else if (framed_) {
        // A view at the origin tells where screen_point lies at `distance`; subtracting that from
        // the target makes the target appear there.
        const View from_origin{Vec3(0), shot.rotation, lens, screen_size()};
        shot.position = *framed_ - from_origin.viewport_to_world({screen_point, distance}) + shake;
    }
    if (look_at) shot.rotation = facing(look_at->position() + offset - shot.position);
    return shot;
}

void CameraDirector::describe(Fields& fields) {
    fields("camera", camera);
    fields("blend_seconds", blend_seconds);
}

void CameraDirector::on_enable() {
    running_directors.add(this);
}

void CameraDirector::on_disable() {
    running_directors.remove(this);
}

void CameraDirector::step_all() {
    VirtualCamera* best = nullptr;
    running_cameras.each([&](VirtualCamera& candidate) {
        bool watched = false;
        running_directors.each([&](CameraDirector& director) {
            watched |= director.live_ == candidate || director.leaving_ == candidate;
        });
        candidate.track_target(watched);
        if (!best || std::pair(candidate.priority_, candidate.turn_) > std::pair(best->priority_, best->turn_))
            best = &candidate;
    });
    if (!best) return;
    running_directors.each([&](CameraDirector& director) {
        if (director.live_ != best) director.switch_to(*best);
        director.show();
    });
}

void CameraDirector::switch_to(VirtualCamera& next) {
    // When a blend is interrupted, the next starts from the still shot last shown; otherwise the
    // outgoing camera goes on moving during the blend.
    leaving_ = is_blending() ? nullptr : live_;
    live_ = next;
    from_ = shown_.value_or(Shot{});
    elapsed_ = 0;
    // With nothing shown yet there is nothing to blend from, so the first shot is a cut.
    duration_ = shown_ ? blend_seconds : 0;
}

void CameraDirector::show() {
    elapsed_ = std::min(elapsed_ + delta_time(), duration_);
    shown_ = live_->shot();
    if (is_blending()) {
        // If the outgoing camera stops running, from_ stays at its last shot.
        if (leaving_ && leaving_->is_running()) from_ = leaving_->shot();
        shown_ = blend(from_, *shown_, eased(Ease::in_out_sine, elapsed_ / duration_));
    } else {
        leaving_ = nullptr;
    }

    Ref<Camera> real = camera ? camera : object().get<Camera>();
    if (!real) real = Camera::main();
    if (!real) return;
    real->object().set_position(shown_->position);
    real->object().set_rotation(shown_->rotation);
    real->lens = shown_->lens;
}

}  // namespace engine
