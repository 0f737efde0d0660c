/// The cheat panel: switches the cohort and the language, adds currencies, skips ads and forces prop drops.
#pragma once

#include <memory>
#include <vector>

#include "game/ui/UIBase.h"

namespace game {

class UIJinshouzhi : public Panel<UIJinshouzhi, UIBaseDestory> {
public:
    class ItemObj;  ///< One row.

    UIJinshouzhi();
    ~UIJinshouzhi() override;

    void Show() override;
    /// Also lets game time run again.
    void Hide() override;

private:
    void initList();

    std::vector<std::unique_ptr<ItemObj>> list;
};

}  // namespace game
