/// What plain and rare rocks have in common: how they answer a hit, how they rise, and where their drops land.
#pragma once

#include "engine/base/amount.h"
#include "game/core/prelude.h"

namespace game::Rocks {

inline constexpr float hit_guard_seconds = 0.2f;    ///< A rock takes no second hit within this.
inline constexpr float sink_delay_seconds = 0.11f;  ///< From the last hit until it is gone.
inline constexpr float sink_seconds = 0.1f;
inline constexpr float pickup_height = 0.09f;  ///< Of a coin or a prop that lies on the ground.

/// The sound and the vibration of a hit. All rocks together vibrate at most ten times a second.
void FeelHit();
/// Shakes the model, and squashes its child "Stones".
Routine MoveToPositionX(Ref<Object> model);
/// The two halves of a rise, between which the rock is made whole.
Routine Duck(Ref<Object> model, float rest_height);
Routine Grow(Ref<Object> model, float rest_height);

/// A spot at `height`, up to `reach` to the left or right of `from` and at most `degrees` off that line.
Vec3 LandingNear(Vec3 from, float height, float reach, float degrees = 2.2f);
/// How near the player must come to pick a coin up.
float CoinPickupDistance();

/// `value` under double ore, the world's rate and the merchant's weapon.
Amount Boosted(Amount value);
/// What a chunk of the first grade is worth to the player now: the measure of gold rewards.
Amount BaseChunkValue();

}  // namespace game::Rocks
