/*
 * Sells the player's ore for gold, either at one of two fixed rates or at a price reached by
 * haggling. `OnShop` fills in the offer and opens the panel, and `Trade` hands the exchange to
 * `BuildingShop`. In the haggling views `Raise` draws the answer at once but passes it to
 * `BuildingShop`; `OnJiama` or `OnShibai` then brings the deal up to date through
 * `UpdatedParameter`. Until that answer `Inbt` blocks further raises and the sale, and
 * `holds_steering_` lets `Hide` give back the input that a refusal took.
 */
#include "game/panels/shop/UIShop.h"

#include "engine/base/text.h"
#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "game/core/GlobalFunc.h"
#include "game/core/input/InputManager.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/features/ShopDataManager.h"
#include "game/data/features/ShopData_refuseManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"
#include "platform/random.h"

namespace game {
namespace {

/// The entries of the offer view's list.
enum OfferPart { plain_button, ad_button, first_figure, close_button = first_figure + 4 };

/// Where the slider stands for each of the plainer rows of the "Shop" table.
constexpr std::array<float, 14> Vale{0, 0, 1, 2, 3, 4, 5.5f, 7, 9, 12, 14, 16, 17.3f, 18};
constexpr int highest_plain_quality = 2;
// Rows of finer quality need no table: row 10 stands at 10 + 5.1 = 15.1.
constexpr float fine_quality_offset = 5.1f;
constexpr float tap_lock_seconds = 0.3f;

Amount Ore() {
    return DataManager::mAccount->TotalOre();
}

const auto& ShopArray() {
    return ShopDataManager::Instance().MiningArray;
}

}  // namespace

UIShop::UIShop() : 兑换比例{ShopRate::Normal(), ShopRate::Discounted()} {
    LoadPrefab("UI/UIShop1", UILayer::Canvas2DBase);
    BindOffer();
    BindHaggling();
    WriteRates();
}

void UIShop::BindOffer() {
    const auto parts = mono()->FindGameObjectArray("小弹窗");
    // Entries 2 to 5, in the order in which `OnShop` fills them: ore and gold at the normal rate,
    // then ore and gold at the discounted one.
    for (int part = first_figure; part < close_button; ++part) 显示文本.push_back(parts.at(part)->require<Text>());

    // Each choice has a button here and another in the trade view.
    const auto bind = [&](OfferPart part, std::string_view twin, const std::function<void()>& action) {
        BindButton(twin, action);
        // The action is copied into the handler, as `bind` and its arguments are gone by the time
        // of a press.
        parts.at(part)->require<Button>()->clicked.connect(this, [action] {
            GlobalFunc::PlayBtnSound();
            action();
        });
    };
    bind(plain_button, "折扣拒绝看广告", [this] { Trade(false); });
    bind(ad_button, "折扣看广告", [this] { AskForAd(AdsEvent::商店折扣); });
    bind(close_button, "关闭", [this] { Hide(); });
}

void UIShop::BindHaggling() {
    ratio = mono()->Find<Slider>("当前品质");
    Gold = mono()->Find<Text>("可兑换金币");
    refuse = mono()->FindGameObject("拒绝界面");
    BindButton("加码", [this] { Raise(); });
    BindButton("看广告", [this] {
        if (!Inbt) AskForAd(AdsEvent::交易商店最佳折扣);
    });
    BindButton("确定交易", [this] { Confirm(); });
    BindButton("拒绝交易", [this] { CloseDeal(); });
    BindButton("继续交易", [this] { Continue(); });
    BindButton("放弃交易", [this] { GiveUp(); });
}

void UIShop::WriteRates() {
    const auto write = [this](std::string_view control, std::string text) {
        mono()->Find<Text>(control)->set_text(std::move(text));
    };
    const GlobalDataManager& values = GlobalDataManager::Instance();
    write("折扣价格后", values.GetValue("RockShop"));
    write("折扣后金币", values.GetValue("ShopdiscountsGold"));
    write("折扣价格矿石", values.GetValue("RockShopRock"));
    write("未折扣价格", values.GetValue("RockShopGold"));
    write("倒计时优惠", "+" + values.GetValue("RockShopMaxtime") + LanguagesManager::Name("min"));
    write("折扣百分比", "+" + float_text(Global::Float("Shopdiscounts") * 100) + "%");
}

// The offer.

void UIShop::OnShop(std::function<void()> action) {
    mAction = std::move(action);
    for (std::size_t i = 0; i < 兑换比例.size(); ++i) {
        const Amount batches = Ore() / 兑换比例[i].ore;
        显示文本[2 * i]->set_text(UIOre::OnValue(batches * 兑换比例[i].ore));
        显示文本[2 * i + 1]->set_text(UIOre::OnValue(batches * 兑换比例[i].gold));
    }
    Gold->set_text(UIOre::OnValue(OnGold()));
    Show();
}

void UIShop::Show() {
    open_ = true;
    refuse->set_active(false);
    UIBaseAni::Show();
    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, AdsEvent::商店折扣, 0);
}

void UIShop::Hide() {
    open_ = false;
    Inbt = false;
    // Only a refusal sets the flag, so closing from the offer leaves the input as it was.
    if (std::exchange(holds_steering_, false)) InputManager::Instance().isInputEnable = true;
    UIBaseAni::Hide();
}

void UIShop::Trade(bool discounted) {
    if (BuildingShop::Instance) BuildingShop::Instance->Onfs_gold(discounted ? 1 : 0, mAction);
    Hide();
}

void UIShop::AskForAd(AdsEvent placement) {
    AnalyticDataHelper::Setadv_clik(AdsType::adv激励视频, placement);
    AdsManager::instance->TryShowRewardAds(placement, nullptr, this, false);
}

void UIShop::OnAdRewarded() {
    // Every ad asked for in this panel, the one for going on after a refusal included, ends in the
    // discounted exchange.
    Trade(true);
}

// Haggling.

Amount UIShop::OnGold() const {
    // The ratio is the ore for one gold, so 1000 ore at a ratio of 8 fetch 125.
    return Ore() / ShopArray()[mSalting].ratio;
}

int UIShop::RefusalPercent() const {
    return ShopDataManager::Instance().Onrefuse(mSalting) + ShopData_refuseManager::Instance().Onrefuse(Salting_Num);
}

bool UIShop::OnSalting() const {
    const int against = RefusalPercent();
    // With 30 against, draws up to 30 refuse and higher ones accept. From 100 up the raise is
    // refused without a draw.
    return against <= 99 && platform::random::range(1, 100) > against;
}

void UIShop::Raise() {
    if (std::exchange(Inbt, true)) return;
    // Counted before the draw, so the chance of refusal is looked up with this raise included.
    ++Salting_Num;
    if (OnSalting()) {
        BuildingShop::Instance->OnTimeShop(RefusalPercent());
    } else {
        BuildingShop::Instance->OnTimeShibai();
    }
}

void UIShop::OnJiama() {
    first_num = ShopDataManager::Instance().On_Rand(first_num);
    AnalyticDataHelper::Setshopman_value(ShopArray()[first_num].ratio);
    // Has to be set before the call below, which picks the refusal view or the new deal by it.
    refuse_bool = true;
    Inbt = false;
    UpdatedParameter(first_num);
}

void UIShop::OnShibai() {
    refuse_bool = false;
    Inbt = false;
    UpdatedParameter(first_num);
}

void UIShop::UpdatedParameter(int val) {
    if (!open_) return;  // The player has left while the shopkeeper was thinking.
    refuse->set_active(!refuse_bool);
    holds_steering_ = !refuse_bool;
    InputManager::Instance().isInputEnable = refuse_bool;
    if (!refuse_bool) return;

    mSalting = val;
    const ShopData& row = ShopArray()[val];
    if (row.quality > highest_plain_quality) {
        BuildingShop::Instance->OnDroy(static_cast<float>(val) + fine_quality_offset);
    } else if (val < std::ssize(Vale)) {
        // Row 6 stands at 5.5. A plain row past the 14 entries leaves the slider where it is.
        BuildingShop::Instance->OnDroy(Vale.at(val));
    }
    BuildingShop::Instance->OnsSHOP(row.ratio, true);
    // `OnGold` reads `mSalting`, so this has to follow the assignment above.
    Gold->set_text(UIOre::OnValue(OnGold()));
}

void UIShop::Confirm() {
    InputManager::Instance().isInputEnable = true;
    if (Inbt) return;
    // Worked out once, before the ore is taken, because `OnGold` divides the ore that is still
    // held.
    const Amount gold = OnGold();
    BuildingShop::Instance->Onfs_gold(gold, nullptr);
    // Takes what the gold is worth rather than the whole stock: 125 gold at a ratio of 8 cost 1000
    // ore.
    UIOre::I().OnFlushRock(-gold * ShopArray()[mSalting].ratio);
    BuildingShop::Instance->PayOut(gold);
    AnalyticDataHelper::Setseel_scale(ShopArray()[first_num].ratio);
    CloseDeal();
}

void UIShop::Continue() {
    if (!TakeTap()) return;
    refuse_bool = true;
    AskForAd(AdsEvent::继续交易);
}

void UIShop::GiveUp() {
    // Input comes back even when the lock below swallows the tap.
    InputManager::Instance().isInputEnable = true;
    if (TakeTap()) CloseDeal();
}

void UIShop::CloseDeal() {
    BuildingShop::Instance->OnShop();
    Hide();
}

// The refusal view takes one tap at a time.
bool UIShop::TakeTap() {
    // The first tap gets true and shuts the view for 0.3 seconds; taps within that time get false.
    if (std::exchange(isEnter, true)) return false;
    Timer::After(tap_lock_seconds, this, [this] { isEnter = false; });
    return true;
}

}  // namespace game
