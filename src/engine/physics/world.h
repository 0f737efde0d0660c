/// The record of all running colliders: where they are and which triggers they are in. Internal to physics.
#pragma once

#include "engine/physics/collider.h"

#include <cstdint>
#include <memory>
#include <vector>

struct btDbvt;
struct btDbvtNode;

namespace engine::physics {

/// A running collider, as it was when the world last looked. A collider that is switched on again gets a new one.
struct Body {
    Collider* collider;  ///< Null once removed.
    std::uint64_t order;
    Shape shape;
    Bounds bounds;
    btDbvtNode* leaf = nullptr;   ///< Null while the shape is empty.
    std::vector<Body*> partners;  ///< The other ends of its trigger pairs.
    std::uint64_t awake_until = 0;
    bool trigger = false;
    bool character = false;
    bool stale = false;     ///< Listed in `stale_`.
    bool unpaired = false;  ///< Listed in `unpaired_`.
    bool awake = false;     ///< Listed in `awake_`.

    bool is_scenery() const { return leaf && !trigger && !character; }
};

/// Does work only for what changed: a still collider costs nothing in a step.
class World {
public:
    World();
    ~World();

    Body* add(Collider& collider);
    void remove(Body* body);
    void note_change(Body& body);

    /// The bodies whose bounds meet the area, in creation order. Good until the next call.
    const std::vector<Body*>& bodies_near(const Bounds& area);
    std::vector<Bounds> take_changed_scenery();

    /// Raises the trigger events of one step.
    void step();

private:
    enum class Kind { exit, enter, stay };
    struct Event {
        Kind kind;
        Body* first;
        Body* second;
    };

    void refresh_stale();
    void refresh(Body& body);
    void collect(const Bounds& area);
    void pair_up(Body& body);
    void queue(Kind kind, Body& a, Body& b);
    void queue_stays();
    void raise_events();
    void raise(Kind kind, const Object& receiver, const Ref<Collider>& other);

    std::unique_ptr<btDbvt> tree_;
    std::vector<Body*> stale_, unpaired_, awake_;
    std::vector<std::unique_ptr<Body>> removed_;  ///< Kept until the lists and events no longer name them.
    std::vector<Bounds> changed_scenery_;
    std::vector<Event> events_;
    std::uint64_t steps_ = 0;

    // Scratch, kept to save allocations.
    std::vector<Body*> found_;
    std::vector<const btDbvtNode*> open_nodes_;
    std::vector<Ref<Component>> receivers_;
};

World& world();

}  // namespace engine::physics
