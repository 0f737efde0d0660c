/*
 * Moves a capsule on request and reports what it touches. `move` gathers the solids that may
 * block, lets a `Walker` work out the way, then stores the new position, the footing and the
 * touches. Later `raise_contacts` compares each controller's touches with those it last reported
 * and tells the listeners on both sides. The position stored by `move` is also how a teleport is
 * noticed: if the object is elsewhere, footing and touches no longer count.
 */
#include "engine/physics/character_controller.h"

#include "engine/assets/fields.h"
#include "engine/physics/walker.h"
#include "engine/physics/world.h"
#include "engine/scene/frame.h"
#include "engine/scene/roster.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float gravity = 9.81f;      // Units per second squared.
constexpr float longest_move = 100;   // Bounds the work of one move, however long a fall has lasted.
constexpr float same_place = 0.001f;  // Setting a position and reading it back may differ by this much.

Roster<CharacterController> controllers;

bool has_contact_with(const std::vector<Contact>& contacts, const Ref<Collider>& other) {
    return std::ranges::find(contacts, other, &Contact::other) != contacts.end();
}

using ContactHandler = void (ContactListener::*)(const Contact&);

// Both references are tested before each call, as the listener before may have destroyed
// something.
void tell(const Ref<Collider>& receiver, ContactHandler handler, const Contact& contact) {
    if (!receiver) return;
    for (const auto& listener : receiver->object().get_all<ContactListener>()) {
        if (listener && contact.other) guarded(receiver.get(), [&] { (*listener.*handler)(contact); });
    }
}

// The other side gets the mirrored contact: the character as `other`, the same point and the
// normal turned round. Nobody is told if either collider has stopped running, not even of an exit.
void tell_both(const Ref<Collider>& character, ContactHandler handler, const Contact& contact) {
    if (!character || !character->is_running() || !contact.other || !contact.other->is_running()) return;
    tell(character, handler, contact);
    tell(contact.other, handler, {character, contact.point, -contact.normal});
}

}  // namespace

REGISTER_COMPONENT(CharacterController);

void CharacterController::describe(Fields& fields) {
    CapsuleCollider::describe(fields);
    fields("step_height", step_height_);
    std::vector<std::string> ignored;
    fields("ignores", ignored);
    // Gathers the named layers in one mask, where bit 3 set means that layer 3 does not block.
    for (const std::string& layer : ignored) ignored_layers_ |= layer_mask(layer);
}

// Drops the object's rotation, so the capsule stays upright however the object is turned.
physics::Shape CharacterController::shape() const {
    physics::Shape capsule = CapsuleCollider::shape();
    capsule.axes = glm::mat3{1};
    return capsule;
}

void CharacterController::on_enable() {
    CapsuleCollider::on_enable();
    controllers.add(this);
}

void CharacterController::on_disable() {
    CapsuleCollider::on_disable();
    controllers.remove(this);
    // A later enable starts afresh. Contacts held now end without `on_contact_exit`, since the
    // record of them is cleared too.
    grounded_ = false;
    fall_speed_ = 0;
    contacts_.clear();
    reported_.clear();
}

bool CharacterController::was_teleported() const {
    return distance(object().position(), last_position_) > same_place;
}

bool CharacterController::is_blocked_by(const Collider& other) const {
    if (other.is_trigger() || other.is_paths_only() || (ignored_layers_ >> other.object().layer() & 1)) return false;
    // A character does not block what it carries below its own object, while a parent that is no
    // character still does.
    const bool carries_this = other.is_character() && object().is_under(other.object());
    return !carries_this && !other.object().is_under(object());
}

void CharacterController::simple_move(Vec3 velocity) {
    // `fall_speed_` counts downwards. On the ground it restarts at 0 and then gains one step of
    // gravity, so a standing character still presses down: at a step of 0.02 seconds by 0.196
    // units per second.
    if (grounded_ || was_teleported()) fall_speed_ = 0;
    fall_speed_ += gravity * delta_time();
    move(Vec3{velocity.x, -fall_speed_, velocity.z} * delta_time());
}

void CharacterController::move(Vec3 motion) {
    const physics::Shape capsule = shape();
    if (!is_running() || capsule.is_empty() || !std::isfinite(length(motion))) return;
    motion = move_toward(Vec3{0}, motion, longest_move);

    // Sliding may turn the move aside, and steps may carry it up or down.
    const Bounds start = capsule.bounds();
    // Added on all sides: a level motion of 0.1 with the default step height gives 0.55.
    const float stray = length(flat(motion)) + step_height_ + 0.1f;
    const Bounds reach{start.min + glm::min(motion, 0.f) - stray, start.max + glm::max(motion, 0.f) + stray};
    // Filled in step with `colliders`, so that the index in a touch finds the collider in the
    // second list. Skipping an entry in only one would mix up the contacts.
    std::vector<physics::Walker::Obstacle> obstacles;
    std::vector<Collider*> colliders;
    for (const physics::Body* body : physics::world().bodies_near(reach)) {
        if (!is_blocked_by(*body->collider)) continue;
        obstacles.push_back({body->shape, !body->character});
        colliders.push_back(body->collider);
    }

    physics::Walker walker(capsule, step_height_, obstacles);
    walker.move(motion, is_grounded());
    // Adds how far the capsule's centre went, because the centre need not be the object's
    // position.
    object().set_position(object().position() + (walker.center() - capsule.center));
    last_position_ = object().position();
    grounded_ = walker.grounded();
    // Each move replaces the touches, so after several moves between two reports only those of the
    // last are reported.
    contacts_.clear();
    for (const auto& touch : walker.touches())
        contacts_.push_back({colliders[touch.obstacle], touch.point, touch.normal});
}

void CharacterController::raise_contacts() {
    controllers.each([](CharacterController& controller) { controller.report_contacts(); });
}

void CharacterController::report_contacts() {
    if (contacts_.empty() && reported_.empty()) return;
    // Touches from before a teleport no longer hold; clearing them turns them into exits.
    if (was_teleported()) contacts_.clear();
    const Ref<Collider> self(this);
    // Handlers may move or disable this controller and so change both lists. The loops therefore
    // run on copies, and `reported_` is updated before the first call. With A and B before and B
    // and C now, A gets an exit, then B a stay and C an enter.
    const std::vector<Contact> now = contacts_;
    const std::vector<Contact> before = std::exchange(reported_, now);
    for (const Contact& contact : before) {
        if (!has_contact_with(now, contact.other)) tell_both(self, &ContactListener::on_contact_exit, contact);
    }
    for (const Contact& contact : now) {
        const bool known = has_contact_with(before, contact.other);
        tell_both(self, known ? &ContactListener::on_contact_stay : &ContactListener::on_contact_enter, contact);
    }
}

}  // namespace engine
