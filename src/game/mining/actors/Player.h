/// The player's character, which outlives scenes.
#pragma once

#include <optional>

#include "game/core/prelude.h"
#include "game/mining/actors/AttrObj.h"

namespace game {

class Player : public Tracked {
public:
    static inline Ref<Player> Instance;

    /// Replaces the bonus of the pet that follows; nothing takes it away.
    void SetPetAttrObj(const std::optional<AttrObj>& bonus);
};

}  // namespace game
