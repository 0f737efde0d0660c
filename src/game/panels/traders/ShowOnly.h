/// Picks one of a set of alternative looks.
#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace game {

/// Switches the object at `index` on and all the others off.
inline void ShowOnly(const std::vector<Ref<Object>>& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->set_active(i == index);
}

}  // namespace game
