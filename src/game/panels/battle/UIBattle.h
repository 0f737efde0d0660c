/// The HUD of a battle: the button that leaves it, and pointers to the coming wave and the way out.
#pragma once

#include <vector>

#include "game/panels/battle/BattleGameTip.h"
#include "game/ui/UIBase.h"

namespace game {

class UIBattle : public Panel<UIBattle, UIBaseDestory> {
public:
    static constexpr int boat_pointer = 2;  ///< Those before it are the spawn points'.

    void Show() override;

    // These do nothing while the panel is hidden.

    /// Shows a pointer that follows `target`, or hides it.
    void 显示提示(int index, const Ref<Object>& target, bool isActive);
    /// Fills a pointer's countdown ring, from 0 to 1.
    void 设置进度(int index, float value);
    /// Places the pointers. Call it in every step.
    void 设置提示功能();

private:
    std::vector<BattleGameTip> objects;
};

}  // namespace game
