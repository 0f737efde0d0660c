/// The visitor's task list.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UINewMysterious : public Panel<UINewMysterious> {
public:
    /// Fills the rows from the drawn tasks.
    void 任务初始化();
};

}  // namespace game
