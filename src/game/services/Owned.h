/// Makes a callback safe to hand to an outside service, which knows nothing of scenes.
#pragma once

#include "engine/scene/guard.h"
#include "game/core/prelude.h"

namespace game {

/// The result does nothing once `owner` is gone, and logs what `callback` throws.
template <class Callback>
auto Owned(Owner owner, Callback callback) {
    return [owner, callback](const auto&... arguments) {
        if (owner.alive()) guarded(owner.get(), [&] { callback(arguments...); });
    };
}

}  // namespace game
