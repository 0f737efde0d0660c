/// Marks a hit box, and tells whatever it touches who is striking.
#pragma once

#include "game/core/prelude.h"

namespace game {

class MonsterObj;

class WeaponAgent : public Component {
public:
    Ref<MonsterObj> SelfObj;  ///< Empty for a weapon on display.
    bool isSkip = false;      ///< Never hurts actors.
};

}  // namespace game
