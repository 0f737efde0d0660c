/// The countdowns of the home island's features.
#pragma once

#include "game/world/BuildingObj.h"

namespace game {

class TimeManagement : public BuildingObj {
public:
    static inline Ref<TimeManagement> Instance;

    /// Starts the task list's countdown, unless it is running or this is a battle.
    void 任务倒计时();
};

}  // namespace game
