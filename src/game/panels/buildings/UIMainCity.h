/// The main house's panel. An upgrade costs ore; with an ad it costs less, and at the top level the ad pays ore.
#pragma once

#include "game/panels/UpgradePanel.h"

namespace game {

class UIMainCity : public Panel<UIMainCity, UpgradePanel> {
public:
    UIMainCity();

    void Show() override;
    /// Opens the panel after the house's announcement.
    void 判断是否打开(bool open);

    static bool MainCity_lv();        ///< The house has a next level.
    static bool MainCity_TotalOre();  ///< The player can pay for it.
    static bool OnAnd();              ///< The player can pay the price that goes with an ad.

private:
    AdsEvent FreeUpgradePlacement() const override;
    AdsEvent InterstitialPlacement() const override;
    bool CanUpgrade() const override { return MainCity_lv(); }
    bool CanAfford() const override { return MainCity_TotalOre(); }
    Amount Price() const override;
    void Pay(Amount price) override;
    void RaiseLevel() override;
    void GrantAdReward() override;
    void ShowFigures() override;
    void ShowAdOffer(const std::string& level_line);

    Ref<Text> lv_Text;
    Ref<Text> Gong;                ///< What the next level brings.
    Ref<Text> explain;             ///< What the house is for.
    Ref<Text> 获得txt;             ///< The ad button's caption.
    Ref<Text> advertisingbg_Text;  ///< The price that goes with an ad.
    Ref<Text> And_textname;        ///< What the ad gives...
    Ref<Text> And_Gold;            ///< ...and how much.
    Ref<Object> goad;              ///< The ore icon of that amount.
    Ref<Object> LiuGuang;          ///< The ad button's shimmer.
};

}  // namespace game
