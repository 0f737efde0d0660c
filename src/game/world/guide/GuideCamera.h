/// The camera's trips to something new on the map.
#pragma once

#include "game/core/prelude.h"

namespace game::GuideCamera {

/// Turns to `target`, or back to the player.
void Switch(bool on, const Ref<Object>& target);
/// Turns to `target`, and back after `duration` seconds even if that is gone by then.
void Visit(const Ref<Object>& target, float duration);

}  // namespace game::GuideCamera
