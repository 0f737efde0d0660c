/// The props on the HUD: the pop-up of the pickup under the player, and the icons that sell props and count them down.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/amount.h"
#include "game/services/ads/IAdRewarded.h"
#include "game/ui/UIBase.h"

namespace game {

class PropsToDropMove;
enum class AdsEvent;

class UIProp : public Panel<UIProp>, public IAdRewarded {
public:
    /// The kinds of prop.
    enum 道具名 {
        金币 = 1,          ///< A chest of gold.
        超级稿,            ///< The super pickaxe.
        双倍,              ///< Double ore.
        刷新,              ///< Fresh rocks, which come back sooner for a while.
        宝石,              ///< A chest of gems.
        超级钻头,          ///< The super drill.
        广告砖石激励打点,  ///< Gems for an ad.
    };

    // Icons on the right, on the left, and the countdown texts of both.
    static constexpr int pickaxe_icon = 0, double_icon = 1, gem_icon = 2;
    static constexpr int refresh_icon = 0, drill_icon = 1;
    static constexpr int pickaxe_text = 0, double_text = 1, refresh_text = 2;

    bool 获得超级稿 = false;        ///< The super pickaxe is running.
    bool 获得双倍 = false;          ///< Double ore is running.
    bool 下次必掉双倍道具 = false;  ///< The player's next rock at home drops double ore.

    UIProp();

    bool IsSkipHide() const override { return true; }
    void OnAdRewarded() override;

    void 初始化();  ///< Shows the panel as a world begins.

    /// Opens the pop-up for a pickup.
    void OnUpdatedParameter(Ref<PropsToDropMove> pr);
    void 关闭弹窗(int lei);    ///< Closes the pop-up of that kind, or with 0 any.
    void 倒计时显示(float f);  ///< Shows the share of the pickup's life that has passed.

    void 开启倒计时(int id, bool b);                ///< Starts or ends the countdown of a right icon.
    void 左侧开启倒计时(int id, bool b);            ///< Shows or hides a left icon.
    void 时间刷新(int id, const std::string& str);  ///< Writes a countdown text.
    void 道具抖动(int id);                          ///< Draws the eye to a right icon.
    void 所有抖动();                                ///< The same for all that the player has come to know.

private:
    enum View { first_drop_view, offer_view, interstitial_view };

    /// What the pop-up was opened for. The pickup itself may be gone by the time that it is taken.
    struct Offer {
        道具名 kind = 金币;
        View view = offer_view;
        Amount gems;  ///< As shown.
        std::function<void(int)> action;
    };

    void FindControls();
    void BindButtons();
    void WriteBonuses();  ///< Those of the super pickaxe.
    void OnName(const std::string& name, const std::vector<Ref<Text>>& txt);

    // The pop-up.
    View ChooseView(bool is_first_drop) const;
    void ShowView();
    void 图标显示();        ///< The picture of the first-drop view.
    void 小弹窗图标显示();  ///< That of the offer.
    void 插屏广告();        ///< Those of the interstitial view.
    void ShowAmounts();
    bool IsOftenMissed(道具名 kind) const;
    Amount GoldBagAmount() const;

    // Taking.
    AdsEvent adsType() const;
    AdsEvent adsType1() const;  ///< For the interstitial view's multiplied reward.
    void RequestAd(AdsEvent placement);
    void UpdatedParameter(int num);  ///< Asks for the ad of a right icon.
    void TakeFirstDrop();
    void 获得奖励();  ///< Takes a chest's plain reward, after an interstitial.
    void 道具刷新();  ///< Grants the prop of a pop-up that another one pushes aside.
    void BurstCoins();
    void GrantTimedProp(int kind);
    void PromiseDoubleOre();
    void ConsumePickup();
    void Id();  ///< In one cohort, tops every running prop up.

    bool IsRunning(int icon) const { return icon == pickaxe_icon ? 获得超级稿 : 获得双倍; }

    std::vector<Ref<Object>> 右侧图标;        ///< The right icons.
    std::vector<Ref<Animator>> 图标抖动动画;  ///< The animators of the first two.
    std::vector<Ref<Animator>> 左侧图标;      ///< The left icons.
    std::vector<Ref<Text>> 图标倒计时;        ///< The countdown texts.
    Ref<Object> 遮罩背景;                     ///< The backdrop.
    Ref<Object> 弹窗界面;                     ///< The pop-up.
    std::vector<Ref<Object>> 大弹窗;          ///< Its views.
    std::vector<Ref<Object>> 大弹窗里的图标;  ///< The first-drop view's pictures, from kind 2.
    std::vector<Ref<Object>> 小弹窗里的图标;  ///< The offer's pictures, from kind 1.
    std::vector<Ref<Object>> 插屏素材显示;    ///< The interstitial view's: three for gold, the rest for gems.
    std::vector<Ref<Text>> 插屏显示钱;        ///< Its plain and multiplied amounts.
    Ref<Text> Goldtext, Title, Title1, state;
    Ref<Text> 道具时长;  ///< How long a first drop lasts.
    Ref<Image> 倒计时;   ///< The pickup's life.

    int goldrate = 1;
    int 砖石rate = 1;      ///< Multiplies a gem chest.
    int AndFrequency = 2;  ///< Missed chests after which one is offered behind an interstitial.
    int AndFrequency1 = 2;
    int 看砖石获得 = 5;  ///< The gems of the right icon.

    道具名 当前道具 = 金币;  ///< What the next ad grants.
    int linleixiang = 0;     ///< The kind in the open pop-up; 0 for none.
    Amount goldCoin;
    Offer offer_;
    Ref<PropsToDropMove> propsToDropMove;
};

}  // namespace game
