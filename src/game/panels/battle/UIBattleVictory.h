/// Ends a won battle: shows the reward, offers to double it for an ad, and pays it.
#pragma once

#include "engine/base/amount.h"
#include "game/services/ads/IAdRewarded.h"
#include "game/ui/UIBase.h"

namespace game {

class UIBattleVictory : public Panel<UIBattleVictory, UIBaseAniDestory>, public IAdRewarded {
public:
    /// Also uses up the battle's entry.
    void Show() override;
    void OnAdRewarded() override;

private:
    void ShowAmount(std::string_view control, Amount amount);
    void 获取奖励();  ///< Claims the reward.
    void ShowerCoins();

    int BetRate = 1;     ///< Multiplies the reward.
    Ref<Object> gamebg;  ///< The flourish of claiming.
    bool claimed_ = false;
};

}  // namespace game
