/// Ends a won battle: shows the reward, offers to double it for an ad, and pays it.
#pragma once

#include "engine/base/amount.h"
#include "game/services/ads/IAdRewarded.h"
#include "game/ui/UIBase.h"

namespace game {

struct BattleData;

class UIBattleVictory : public Panel<UIBattleVictory, UIBaseAniDestory>, public IAdRewarded {
public:
    /// Saves the reward of the battle just won, at `BetRate` 1, as owed. Call it in the step that saves the next level:
    /// the claim pays it, and a run that ends before the claim has it paid at the next start.
    static void Owe();
    /// Pays at once what `Owe` saved for the battle of this row: for a battle that is left before its claim.
    static void PayOwed(const BattleData& row);
    /// Also uses up the battle's entry.
    void Show() override;
    void OnAdRewarded() override;

private:
    void ShowAmount(std::string_view control, Amount amount);
    void 获取奖励();  ///< Claims the reward.
    void ShowerCoins();

    int BetRate = 1;     ///< Multiplies the reward.
    Ref<Object> gamebg;  ///< The flourish of claiming.
};

}  // namespace game
