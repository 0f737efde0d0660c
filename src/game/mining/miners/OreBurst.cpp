/*
 * Throws pieces from the pool one after another, each hopping twice round `over` on its way to the
 * mine or the player.
 */
#include "game/mining/miners/OreBurst.h"

#include "game/mining/drops/ObjPool.h"
#include "game/mining/rocks/RockToMove.h"
#include "platform/random.h"

namespace game {
namespace {

constexpr float piece_interval_seconds = 0.05f;
constexpr float scatter = 2;
const Vec3 second_hop{0.3f, 0, 0.3f};

}  // namespace

Routine OreBurst(OreBurstPlan plan) {
    for (int i = 0; i < RockToMove::burst_size; ++i) {
        if (i > 0) co_await seconds(piece_interval_seconds);
        // Positions are read anew for each piece, so a burst follows a carrier who walks on.
        const Vec3 start = plan.from->position();
        const Vec3 offset{platform::random::range(-scatter, scatter), 0, platform::random::range(-scatter, scatter)};
        const Vec3 landing = plan.over->position() + offset;
        const Ref<RockToMove> piece = ObjPool::Instance().Get(start, plan.material)->add<RockToMove>();
        // Each piece is given the full amount and its index; the index tells the crediting piece
        // from the rest.
        piece->onStart(plan.ore, i, start, landing, landing + second_hop, plan.to, plan.mine);
        if (plan.credited && i == RockToMove::burst_size - 1) piece->arrived.connect(plan.from, plan.credited);
    }
}

}  // namespace game
