/*
 * Drives the smoke through its stages in tenths, one `Step` at a time. `Rise` lights only the
 * first stage, and `Step` lights each following one when the stage before it is full.
 */
#include "game/battle/towers/DamageSmoke.h"

#include <cmath>

#include "engine/render/particles.h"

namespace game {
namespace {

constexpr float levels = 10;

}  // namespace

void DamageSmoke::Mdam::SetLevel(float level) {
    // Rounding lets repeated tenths land exactly on 0 and 1, which `IsAtBound` relies on.
    start = std::round(level * levels) / levels;
    for (const Ref<Particles>& emitter : mDamag) {
        emitter->lifetime = start;
        emitter->set_enabled(start > 0);
    }
}

void DamageSmoke::Bind(const std::vector<Ref<Particles>>& emitters, const std::vector<Stage>& stages) {
    mDamage.clear();
    for (const Stage& stage : stages) {
        Mdam& record = mDamage.emplace_back();
        for (const int index : stage) record.mDamag.push_back(emitters.at(index));
    }
    OnMY();
}

void DamageSmoke::OnMY() {
    for (Mdam& stage : mDamage) {
        stage.mDamagebool = false;
        stage.prosAndCons = true;
        stage.SetLevel(0);
    }
}

void DamageSmoke::Rise() {
    // Needs at least one bound stage.
    mDamage.front().mDamagebool = mDamage.front().prosAndCons = true;
}

void DamageSmoke::DieDown() {
    for (Mdam& stage : mDamage) stage.prosAndCons = false;
}

bool DamageSmoke::Step() {
    bool stepped = false;
    for (auto stage = mDamage.begin(); stage != mDamage.end(); ++stage) {
        if (!stage->mDamagebool) continue;
        if (!stage->IsAtBound()) {
            stage->SetLevel(stage->start + (stage->prosAndCons ? 1 : -1) / levels);
            stepped = true;
        } else if (const auto next = stage + 1; next != mDamage.end() && stage->prosAndCons) {
            // The loop reaches the next stage in this same pass and raises it to 0.1, so `Step`
            // still returns true. Three stages thus take 30 steps, and the 31st returns false.
            next->mDamagebool = next->prosAndCons = true;
        }
    }
    return stepped;
}

}  // namespace game
