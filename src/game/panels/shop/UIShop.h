/// The shop's panel: what the player's ore fetches, plainly or after an ad, and the views for haggling over it.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/buildings/shop/BuildingShop.h"
#include "game/services/ads/IAdRewarded.h"
#include "game/ui/UIBase.h"

namespace engine {
class Slider;
}

namespace game {

enum class AdsEvent;

class UIShop : public Panel<UIShop, UIBaseAni>, public IAdRewarded {
public:
    Ref<Slider> ratio;  ///< The quality of the haggled price.

    UIShop();

    /// Opens on the offer. `action` starts the exchange.
    void OnShop(std::function<void()> action);
    void Show() override;
    void Hide() override;
    void OnAdRewarded() override;

    // Haggling.
    void OnJiama();   ///< The shopkeeper has accepted a raise.
    void OnShibai();  ///< He has refused.
    /// Shows the deal of a row of the "Shop" table, or the refusal while that stands.
    void UpdatedParameter(int val);
    /// The gold that the present deal pays.
    Amount OnGold() const;
    /// Draws whether a raise is accepted.
    bool OnSalting() const;

private:
    void BindOffer();
    void BindHaggling();
    void WriteRates();
    void Trade(bool discounted);
    void AskForAd(AdsEvent placement);

    void Raise();
    void Confirm();
    void Continue();
    void GiveUp();
    void CloseDeal();
    bool TakeTap();
    int RefusalPercent() const;

    std::array<ShopRate, 2> 兑换比例;  ///< The normal rate and the discounted one.
    std::vector<Ref<Text>> 显示文本;   ///< Ore taken and gold paid, for each of those.
    std::function<void()> mAction;

    Ref<Text> Gold;
    Ref<Object> refuse;        ///< The refusal view.
    int mSalting = 0;          ///< The row in force.
    int first_num = 0;         ///< The row drawn last.
    int Salting_Num = 0;       ///< Raises in this run.
    bool refuse_bool = false;  ///< No refusal stands.
    bool Inbt = false;         ///< A raise is being answered.
    bool isEnter = false;      ///< A button of the refusal view has just been pressed.
    bool holds_steering_ = false;
    bool open_ = false;  ///< From `Show` until `Hide`, without the closing animation.
};

}  // namespace game
