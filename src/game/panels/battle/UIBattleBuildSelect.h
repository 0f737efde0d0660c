/// Offers a tower or barracks for the battle plot on which the player stands.
#pragma once

#include "game/ui/UIBase.h"

namespace game {

class UIBattleBuildSelect : public Panel<UIBattleBuildSelect, UIBaseAniDestory> {
public:
    /// Set `battleUnlockObj` first.
    void Show() override;

    Ref<Object> battleUnlockObj;  ///< The plot.

private:
    void Build(const char* name);
};

}  // namespace game
