/// The moves that the two guide arrows share.
#pragma once

#include "game/core/prelude.h"

namespace game {

class BuildingRockflush;

namespace GuideArrow {

inline const Vec3 marker_offset{0, 3, 0};  ///< From a target to the marker above it.
inline constexpr float pick_seconds = 0.1f;
inline constexpr float start_delay_seconds = 0.5f;

/// The player's body; empty until it has spawned.
Ref<Object> FindPlayer();
/// The nearest rock that stands, or else `fallback`.
Ref<Object> NearestRock(const Ref<BuildingRockflush>& rocks, Object& fallback);

/// Stands the marker free in the world.
void Release(Object& marker, Vec3 place);
/// Has `carrier` carry the marker, at `rest`.
void Carry(Object& marker, Object& carrier, const Object& rest);
/// Turns the pivot on the ground plane.
void Face(Object& pivot, Vec3 target);

}  // namespace GuideArrow
}  // namespace game
