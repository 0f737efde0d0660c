#include "engine/navigation/local_avoidance.h"

#include "engine/assets/fields.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/path_agent.h"
#include "engine/scene/frame.h"
#include "engine/scene/roster.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float throw_damping = 8;      // Per second.
constexpr float spent_speed = 0.1f;     // Units per second.
constexpr float parting_rate = 10;      // Units per second for each unit of overlap.
constexpr float max_push_share = 0.7f;  // Of the agent's own speed, so that walking always wins.

Roster<LocalAvoidance> avoiders;

struct Member {
    LocalAvoidance* avoider;
    Vec3 position;
    Vec3 velocity;
    float max_push;
    Vec3 push{0};
};

/// The velocity with which a member gives way, where `away` leads from the other to it.
Vec3 give_way(const Member& member, Vec3 away, float overlap) {
    Vec3 push = away;
    if (dot(member.velocity, away) < 0) {
        // Walking into the other: step round it as well, on the side that it is already heading for.
        const Vec3 side{away.z, 0, -away.x};
        push += dot(member.velocity, side) < -0.01f ? -side : side;
    }
    return push * overlap * parting_rate;
}

void part(Member& a, Member& b) {
    const Vec3 offset = a.position - b.position;
    const float room = a.avoider->radius + b.avoider->radius;
    if (dot(offset, offset) >= room * room) return;
    const float apart = length(offset);
    const Vec3 away = apart > 0.001f ? offset / apart : axis::right;
    a.push += give_way(a, away, room - apart);
    b.push += give_way(b, -away, room - apart);
}

}  // namespace

REGISTER_COMPONENT(LocalAvoidance);

void LocalAvoidance::describe(Fields& fields) {
    fields("radius", radius);
    fields("stands_firm", stands_firm);
}

void LocalAvoidance::on_enable() {
    avoiders.add(this);
}

void LocalAvoidance::on_start() {
    agent_ = object().get<PathAgent>();
}

void LocalAvoidance::on_disable() {
    avoiders.remove(this);
    thrown_ = Vec3{0};
}

void LocalAvoidance::step_all() {
    std::vector<Member> crowd;
    crowd.reserve(avoiders.size());
    avoiders.each([&](LocalAvoidance& avoider) {
        avoider.shift(avoider.thrown_ * delta_time());
        const bool spent = length(avoider.thrown_) < spent_speed;
        avoider.thrown_ *= spent ? 0 : std::max(0.f, 1 - throw_damping * delta_time());

        const Vec3 position = flat(avoider.object().position());
        if (avoider.stands_firm) {
            crowd.push_back({&avoider, position, Vec3{0}, 0});
        } else if (const PathAgent* agent = avoider.agent_.get(); agent && agent->is_running()) {
            crowd.push_back({&avoider, position, agent->velocity(), agent->max_speed * max_push_share});
        }
    });
    for (size_t i = 0; i < crowd.size(); ++i) {
        for (size_t j = i + 1; j < crowd.size(); ++j) part(crowd[i], crowd[j]);
    }
    for (const Member& member : crowd) {
        if (length(member.push) < spent_speed) continue;
        member.avoider->shift(move_toward(Vec3{0}, member.push, member.max_push) * delta_time());
    }
}

void LocalAvoidance::shift(Vec3 offset) {
    if (offset == Vec3{0} || !std::isfinite(length(offset))) return;
    const Vec3 position = object().position();
    object().set_position(navigation::grid().slide(position, position + offset));
}

}  // namespace engine
