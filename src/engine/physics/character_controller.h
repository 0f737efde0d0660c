/// The upright capsule that a character walks with.
#pragma once

#include "engine/physics/collider.h"

#include <vector>

namespace engine {

/// A character's touch with something solid.
struct Contact {
    Ref<Collider> other;
    Vec3 point{0};
    Vec3 normal{0};  ///< Away from `other`.
};

/// For components that want to hear of contacts, on the character's object or on the solid's. A contact lasts from the
/// move that makes it to the move that breaks it, and is reported in the physics step.
class ContactListener {
public:
    virtual void on_contact_enter(const Contact&) {}
    virtual void on_contact_stay(const Contact&) {}
    virtual void on_contact_exit(const Contact&) {}

protected:
    ~ContactListener() = default;
};

/// It moves only when told to, and setting the object's position teleports it. Colliders below its own object never
/// block it. With `trigger` set it blocks nobody, which suits a weapon's hit box.
class CharacterController : public CapsuleCollider {
public:
    void describe(Fields& fields) override;
    physics::Shape shape() const override;
    bool is_character() const override { return true; }

    /// Walks for one step at `velocity`, in units per second, whose height is ignored; gravity applies.
    void simple_move(Vec3 velocity);
    /// Moves by `motion` as far as solids allow, sliding along walls and over steps.
    void move(Vec3 motion);
    /// Whether the last move ended on the ground. False after a teleport, until the next move.
    bool is_grounded() const { return grounded_ && !was_teleported(); }

    /// The physics step's part.
    static void raise_contacts();

protected:
    void on_enable() override;
    void on_disable() override;

private:
    bool was_teleported() const;
    bool is_blocked_by(const Collider& other) const;
    void report_contacts();

    float step_height_ = 0.35f;
    LayerMask ignored_layers_ = 0;

    bool grounded_ = false;
    float fall_speed_ = 0;
    Vec3 last_position_{0};
    std::vector<Contact> contacts_;
    std::vector<Contact> reported_;
};

}  // namespace engine
