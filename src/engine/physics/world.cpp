/*
 * Keeps a record for each collider, answers area queries from a bounding volume tree and turns
 * overlaps into trigger events. A change only marks a body stale; the next query or step rereads
 * its shape, updates the tree and, where pairs are possible, lists it in unpaired_. A step then
 * pairs the listed bodies, which queues exits and enters, adds stays for bodies still awake, and
 * raises the lot in sorted order. Partner lists name a pair on both sides.
 */
#include "engine/physics/world.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/flat_collider.h"
#include "engine/scene/frame.h"
#include "engine/scene/guard.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

namespace engine::physics {
namespace {

/// A body that moves gets this much room in the tree, so that most of its moves leave the tree alone.
constexpr float roaming_margin = 0.5f;
constexpr int steps_awake = steps_per_second;

btDbvtVolume volume_of(const Bounds& bounds) {
    return btDbvtVolume::FromMM({bounds.min.x, bounds.min.y, bounds.min.z}, {bounds.max.x, bounds.max.y, bounds.max.z});
}

bool are_paired(const Body& a, const Body& b) {
    if (a.order > b.order) return are_paired(b, a);  // Rounding must not depend on which of the two asks.
    // Solids take no part, nor do two characters. The test for different objects also drops the
    // body itself, which a search of its own bounds finds.
    const bool kinds_meet = (a.trigger && (b.trigger || b.character)) || (b.trigger && a.character);
    return kinds_meet && &a.collider->object() != &b.collider->object() && overlaps(a.shape, b.shape);
}

bool contains(const std::vector<Body*>& bodies, const Body* body) {
    return std::ranges::find(bodies, body) != bodies.end();
}

void step_physics() {
    world().step();
    CharacterController::raise_contacts();
    FlatCollider::raise_events();
}

// With every collider gone, one more step empties the world's lists.
const System physics_system(Phase::physics, step_physics, [] { world().step(); });

}  // namespace

World& world() {
    // Never destroyed: colliders may be switched off while the process ends.
    static World* const instance = new World;
    return *instance;
}

World::World() : tree_(std::make_unique<btDbvt>()) {}

World::~World() = default;

Body* World::add(Collider& collider) {
    Body* body = new Body{&collider, collider.id()};
    body->character = collider.is_character();
    note_change(*body);
    return body;
}

void World::remove(Body* body) {
    if (body->is_scenery()) changed_scenery_.push_back(body->bounds);
    if (body->leaf) tree_->remove(std::exchange(body->leaf, nullptr));
    for (Body* partner : body->partners) std::erase(partner->partners, body);
    body->partners.clear();
    // Other lists may still point to the body, so it is only marked dead by its null collider and
    // kept until a step has emptied them.
    body->collider = nullptr;
    removed_.emplace_back(body);
}

void World::note_change(Body& body) {
    if (!std::exchange(body.stale, true)) stale_.push_back(&body);
}

void World::refresh_stale() {
    for (Body* body : stale_) {
        body->stale = false;
        if (body->collider) refresh(*body);
    }
    stale_.clear();
}

void World::refresh(Body& body) {
    const Shape shape = body.collider->shape();
    // A notice without a real change ends here, so it does not keep a still trigger awake.
    if (shape == body.shape && body.trigger == body.collider->is_trigger()) return;

    // Recorded before and after the update, as scenery changes both the place it leaves and the
    // place it takes.
    if (body.is_scenery()) changed_scenery_.push_back(body.bounds);
    body.shape = shape;
    body.bounds = shape.bounds();
    body.trigger = body.collider->is_trigger();
    btDbvtVolume volume = volume_of(body.bounds);
    if (shape.is_empty()) {
        if (body.leaf) tree_->remove(std::exchange(body.leaf, nullptr));
    } else if (body.leaf) {
        tree_->update(body.leaf, volume, roaming_margin);
    } else {
        body.leaf = tree_->insert(volume, &body);
    }
    if (body.is_scenery()) changed_scenery_.push_back(body.bounds);

    // A trigger just made solid still has partners and must be paired once more to queue their
    // exits.
    const bool may_have_pairs = body.trigger || body.character || !body.partners.empty();
    if (may_have_pairs && !std::exchange(body.unpaired, true)) unpaired_.push_back(&body);
}

void World::collect(const Bounds& area) {
    found_.clear();
    const btDbvtVolume volume = volume_of(area);
    if (tree_->m_root) open_nodes_.push_back(tree_->m_root);
    while (!open_nodes_.empty()) {
        const btDbvtNode* node = open_nodes_.back();
        open_nodes_.pop_back();
        if (!Intersect(node->volume, volume)) continue;
        if (node->isinternal()) {
            open_nodes_.push_back(node->childs[0]);
            open_nodes_.push_back(node->childs[1]);
        } else if (Body* body = static_cast<Body*>(node->data); body->bounds.overlaps(area)) {
            found_.push_back(body);
        }
    }
}

const std::vector<Body*>& World::bodies_near(const Bounds& area) {
    refresh_stale();
    collect(area);
    // Tree order can shift as bodies move, so sorting makes the answer repeatable.
    std::ranges::sort(found_, {}, &Body::order);
    return found_;
}

std::vector<Bounds> World::take_changed_scenery() {
    refresh_stale();
    return std::exchange(changed_scenery_, {});
}

void World::step() {
    ++steps_;
    refresh_stale();
    for (Body* body : unpaired_) {
        body->unpaired = false;
        if (body->collider) pair_up(*body);
    }
    unpaired_.clear();
    queue_stays();
    // Must come before the handlers run: a body that one of them removes may still be named in
    // events_ and waits for the next step.
    removed_.clear();  // No list names them any more.
    raise_events();
    tree_->optimizeIncremental(1);
}

void World::pair_up(Body& body) {
    found_.clear();
    // An empty shape has no leaf, so nothing is found and each partner gets an exit.
    if (body.leaf) collect(body.bounds);
    std::erase_if(found_, [&](Body* other) { return !are_paired(body, *other); });

    for (Body* partner : body.partners) {
        if (contains(found_, partner)) continue;
        // Changing the other side at once means that when both have moved, the second finds the
        // lists settled and queues nothing twice.
        std::erase(partner->partners, &body);
        queue(Kind::exit, body, *partner);
    }
    for (Body* other : found_) {
        if (contains(body.partners, other)) continue;
        other->partners.push_back(&body);
        queue(Kind::enter, body, *other);
    }
    body.partners = found_;

    // Each pairing renews the time: if steps_awake were 50, a trigger last paired in step 100
    // would raise stays through step 150. Characters never fall asleep.
    body.awake_until = body.character ? UINT64_MAX : steps_ + steps_awake;
    if (!std::exchange(body.awake, true)) awake_.push_back(&body);
}

void World::queue(Kind kind, Body& a, Body& b) {
    // The lower order goes first, so a pair looks the same whichever body moved.
    events_.push_back(a.order < b.order ? Event{kind, &a, &b} : Event{kind, &b, &a});
}

void World::queue_stays() {
    std::erase_if(awake_, [&](Body* body) {
        body->awake = body->collider && body->awake_until >= steps_;
        return !body->awake;
    });
    for (Body* body : awake_) {
        for (Body* partner : body->partners) {
            // With orders 3 and 7 both awake, 3 queues the stay and 7 skips it. With 7 alone
            // awake, 7 queues it.
            if (!partner->awake || body->order < partner->order) queue(Kind::stay, *body, *partner);
        }
    }
}

/// Exits come first, then enters, then stays; within each, pairs go in the order in which their colliders were made.
void World::raise_events() {
    const auto pair_of = [](const Event& event) { return std::pair(event.first->order, event.second->order); };
    const auto rank = [&](const Event& event) { return std::pair(event.kind, pair_of(event)); };
    std::ranges::sort(events_, {}, rank);

    for (const Event& event : events_) {
        // An earlier handler may have switched one of the two off.
        if (!event.first->collider || !event.second->collider) continue;
        // Pairing wakes a body, so the step that queues an enter queues a stay as well. For an
        // enter of (3, 7) the search finds it and the stay is dropped; this relies on the sort
        // above.
        const bool just_entered = event.kind == Kind::stay &&
                                  std::ranges::binary_search(events_, std::pair(Kind::enter, pair_of(event)), {}, rank);
        if (just_entered) continue;

        const Ref<Collider> first(event.first->collider), second(event.second->collider);
        raise(event.kind, first->object(), second);
        if (second) raise(event.kind, second->object(), first);
    }
    events_.clear();
}

void World::raise(Kind kind, const Object& receiver, const Ref<Collider>& other) {
    if (!receiver.is_active()) return;
    // Handlers may add or remove components, so the receivers are gathered before any is called.
    receivers_.clear();
    for (const auto& component : receiver.component_list()) {
        if (kind != Kind::stay || component->wants_trigger_stay()) receivers_.emplace_back(component.get());
    }
    for (const Ref<Component>& component : receivers_) {
        if (!component || !other) continue;
        guarded(component.get(), [&] {
            switch (kind) {
                case Kind::enter: return component->on_trigger_enter(*other);
                case Kind::stay: return component->raise_trigger_stay(*other);
                case Kind::exit: return component->on_trigger_exit(*other);
            }
        });
    }
}

}  // namespace engine::physics
