/*
 * Handles dropped props from pickup to reward, together with the icons beside them.
 * `OnUpdatedParameter` turns a pickup into an offer and picks one of three views: a free first
 * drop, an ad offer, or an interstitial with a choice. Each way of taking it pays and then ends in
 * `ConsumePickup`, which releases the pickup and closes the pop-up. The icons share the ad path,
 * so `当前道具`, the kind an ad will pay, can differ from `offer_.kind`, the kind on display.
 */
#include "game/panels/props/UIProp.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/messages.h"
#include "game/battle/flow/BattleManger.h"
#include "game/core/Const.h"
#include "game/core/GlobalFunc.h"
#include "game/core/input/InputManager.h"
#include "game/core/time/TimeTool.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/equipment/ModelDataManager.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/drops/ParMove.h"
#include "game/mining/drops/PropsToDropMove.h"
#include "game/mining/rocks/RockProps.h"
#include "game/mining/rocks/Rocks.h"
#include "game/mining/timers/GameTimePet.h"
#include "game/mining/timers/TimeManagement.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {

namespace {

using Props = PropsToDropDataManager;

// The states of an icon.
constexpr char idle[] = "LiftProp", shaking[] = "LiftDouDong", counting[] = "LiftTime";

constexpr float shake_seconds = 5;
constexpr float left_icon_delay_seconds = 0.2f;
constexpr float promise_delay_seconds = 5;
constexpr float coin_burst_seconds = 0.15f;
constexpr int coin_burst_model = 17;
constexpr int gold_pictures = 3;  // Of the interstitial view's.

void AllowSteering(bool allowed) {
    InputManager::Instance().isInputEnable = allowed;
}

// An index outside the list hides them all.
void ShowOnly(const std::vector<Ref<Object>>& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->set_active(i == index);
}

void ReportView(AdsEvent placement) {
    AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, placement);
}

/// How many chests of a kind have vanished untaken.
int Missed(UIProp::道具名 chest) {
    // Any kind but gold reads the gem counter, so callers check for a chest first.
    return chest == UIProp::金币 ? Props::goldCointime() : Props::flushNumtime();
}

void ForgetMissed(UIProp::道具名 kind) {
    if (kind == UIProp::金币) Props::SetGoldCointime(0);
    if (kind == UIProp::宝石) Props::SetFlushNumtime(0);
}

bool IsChest(UIProp::道具名 kind) {
    return kind == UIProp::金币 || kind == UIProp::宝石;
}

std::string DurationText(int kind) {
    const float minutes = Props::Instance().Onattribute1(kind);
    // Below one minute the time is given in seconds: 0.5 becomes half of `TimeTool::MINUTE`.
    if (minutes < 1) return "+" + float_text(minutes * TimeTool::MINUTE) + LanguagesManager::Name("time2");
    return "+" + float_text(minutes) + LanguagesManager::Name("min");
}

}  // namespace

UIProp::UIProp() {
    LoadPrefab("UI/UIProp", UILayer::Canvas2DBase);
    // Comes before the binding, which indexes the arrays found here.
    FindControls();
    BindButtons();
    goldrate = Global::Int("GoldRate");
    砖石rate = Global::Int("masonryRate");
    AndFrequency = Global::Int("AndFrequency");
    AndFrequency1 = Global::Int("AndFrequency1");
    看砖石获得 = Global::Int("AndMasonry");
    _mono->Find<Text>("钱砖石数量")->set_text(fmt::format("+{}", 看砖石获得));
    WriteBonuses();
    for (const Ref<Object>& icon : _mono->FindGameObjectArray("图标显示关闭")) icon->set_active(true);
}

void UIProp::FindControls() {
    右侧图标 = _mono->FindGameObjectArray("动画");
    图标抖动动画 = _mono->FindAll<Animator>("右侧图标变换");
    左侧图标 = _mono->FindAll<Animator>("左侧图标");
    图标倒计时 = _mono->FindAll<Text>("图标倒计时");
    遮罩背景 = _mono->FindGameObject("遮罩背景");
    弹窗界面 = _mono->FindGameObject("弹窗界面");
    大弹窗 = _mono->FindGameObjectArray("大弹窗");
    大弹窗里的图标 = _mono->FindGameObjectArray("大弹窗里的图标");
    小弹窗里的图标 = _mono->FindGameObjectArray("小弹窗里的图标");
    插屏素材显示 = _mono->FindGameObjectArray("广告图片素材");
    插屏显示钱 = _mono->FindAll<Text>("广告显示钱");
    Goldtext = _mono->Find<Text>("金钱");
    Title = _mono->Find<Text>("标题");
    Title1 = _mono->Find<Text>("特殊标题");
    state = _mono->Find<Text>("道具说明");
    道具时长 = _mono->Find<Text>("大弹窗弹窗界面");
    倒计时 = _mono->Find<Image>("倒计时条");
}

void UIProp::BindButtons() {
    const auto on_click = [this](const Ref<Object>& button, std::function<void()> action) {
        button->require<Button>()->clicked.connect(this, std::move(action));
    };
    for (const int icon : {pickaxe_icon, double_icon, gem_icon}) {
        // The gem icon is clicked through its "Ad" child, the other two directly.
        on_click(icon == gem_icon ? 右侧图标.at(icon)->at("Ad") : 右侧图标.at(icon), [this, icon] {
            GlobalFunc::PlayBtnSound();
            UpdatedParameter(icon);
        });
    }
    BindButton("获得", [this] { TakeFirstDrop(); });
    on_click(大弹窗.at(offer_view), [this] {
        GlobalFunc::PlayBtnSound();
        当前道具 = offer_.kind;  // An icon may have been tapped since the pop-up opened.
        RequestAd(adsType());
    });

    const std::vector<Ref<Object>> choices = _mono->FindGameObjectArray("广告点击");
    // The first two choices both take the plain reward; only the third asks for the ad that
    // multiplies it.
    on_click(choices.at(0), [this] { 获得奖励(); });
    on_click(choices.at(1), [this] { 获得奖励(); });
    on_click(choices.at(2), [this] { RequestAd(adsType1()); });
}

void UIProp::WriteBonuses() {
    OnName("add_power", _mono->FindAll<Text>("多语言1"));
    OnName("add_size", _mono->FindAll<Text>("多语言2"));
    OnName("add_atk", _mono->FindAll<Text>("多语言3"));
}

// The text reads "caption@unit", and the setting of the same name is the number between them.
void UIProp::OnName(const std::string& name, const std::vector<Ref<Text>>& txt) {
    const std::string text = LanguagesManager::Name(name);
    // Without an "@" the whole text becomes the caption and the unit stays empty.
    const std::size_t at = text.find('@');
    const int bonus = Global::Int(name);
    txt.at(0)->set_text(text.substr(0, at));
    // A bonus below 100 gets a trailing space: 20 with the unit "%" gives "20% ", and 150 gives
    // "150%".
    txt.at(1)->set_text(
        fmt::format("{}{}{}", bonus, at == text.npos ? "" : text.substr(at + 1), bonus < 100 ? " " : ""));
}

void UIProp::初始化() {
    const Account& account = *DataManager::mAccount;
    // Goes first, so a gift still on display is handed back before the icons are reset.
    关闭弹窗(0);
    Show();
    // An icon whose effect is running keeps its countdown.
    if (account.mAndaxe() > 0 && !获得超级稿) 开启倒计时(pickaxe_icon, false);
    if (account.mAndaxe2() > 0 && !获得双倍) 开启倒计时(double_icon, false);
    所有抖动();
}

// The pop-up.

void UIProp::OnUpdatedParameter(Ref<PropsToDropMove> pr) {
    // Asked before `offer_` is overwritten. A free gift that is still open when another pickup
    // arrives is granted, not lost.
    const bool gift_waits = 弹窗界面->active_self() && offer_.view == first_drop_view;
    if (gift_waits) {
        linleixiang = offer_.kind;
        RockProps::GiftTaken(offer_.kind);  // It is granted below.
    }
    propsToDropMove = pr;
    当前道具 = static_cast<道具名>(pr->leixing);
    // `ChooseView` reads `当前道具`, so that has to be set first.
    offer_ = {当前道具, ChooseView(pr->第一次掉落), pr->flushNum, pr->_action};
    ShowView();
    ShowAmounts();
    // `道具刷新` grants the earlier kind, so it must run before `linleixiang` takes the new one. Apart
    // from a waiting gift, this happens only when a first drop follows a different kind that is
    // still remembered; closing the pop-up forgets it.
    if (gift_waits || (offer_.view == first_drop_view && linleixiang > 0 && linleixiang != 当前道具)) 道具刷新();
    linleixiang = 当前道具;
    弹窗界面->set_active(true);
    Show();
}

UIProp::View UIProp::ChooseView(bool is_first_drop) const {
    // A first drop is free whatever the ad counters say.
    if (is_first_drop) return first_drop_view;
    // An interstitial needs all of these at once: a chest, permission to show one, enough missed
    // chests of that kind, and the timer's consent. With `AndFrequency` at 3, the third miss is
    // the first that counts.
    const bool is_due = IsChest(当前道具) && AdsManager::IsAllowShowInters && Missed(当前道具) >= AndFrequency &&
                        TimeManagement::Instance && TimeManagement::Instance->AndPropTimeRarc();
    return is_due ? interstitial_view : offer_view;
}

void UIProp::ShowView() {
    ShowOnly(大弹窗, offer_.view);
    遮罩背景->set_active(offer_.view != offer_view);
    // The small offer leaves the player free to drive on, while the other two views hold him until
    // they close.
    AllowSteering(offer_.view == offer_view);
    const std::string name = Props::Instance().OnName(当前道具);
    Title->set_text(name);
    Title1->set_text(name);

    switch (offer_.view) {
        case first_drop_view:
            图标显示();
            WriteBonuses();  // The language may have changed.
            ReportView(adsType());
            break;
        case offer_view:
            小弹窗图标显示();
            if (IsChest(当前道具)) ReportView(adsType());
            break;
        case interstitial_view:
            插屏广告();
            ReportView(adsType1());
            // Needs no check, because `ChooseView` gives this view only when the instance exists.
            TimeManagement::Instance->SetPropAndTime();
            break;
    }
}

void UIProp::图标显示() {
    // The pictures follow the order of the kinds, beginning with `超级稿` at 0. The small pop-up does
    // the same from `金币`.
    ShowOnly(大弹窗里的图标, 当前道具 - 超级稿);
}

void UIProp::小弹窗图标显示() {
    ShowOnly(小弹窗里的图标, 当前道具 - 金币);
}

void UIProp::插屏广告() {
    for (int i = 0; i < std::ssize(插屏素材显示); ++i) {
        // Pictures 0 to 2 are for gold and the rest for gems. For gems the comparison turns round:
        // picture 0 gives true != true and hides, picture 3 gives false != true and shows.
        插屏素材显示[i]->set_active((i < gold_pictures) != (当前道具 == 宝石));
    }
}

void UIProp::ShowAmounts() {
    if (!IsChest(当前道具)) {
        Goldtext->set_text(DurationText(当前道具));
        道具时长->set_text(DurationText(当前道具));
        state->set_text(Props::Instance().OnDescribe(当前道具));
        return;
    }

    // A player who keeps walking past chests is offered more: at once, or as the choice beside an interstitial.
    const bool is_gold = 当前道具 == 金币;
    const int rate = is_gold ? goldrate : 砖石rate;
    // Worked out anew for each offer, so a raise from an earlier one does not pile up.
    if (is_gold) goldCoin = GoldBagAmount();
    // A reference, because the raise below must reach the field that is paid out later.
    Amount& reward = is_gold ? goldCoin : offer_.gems;
    // With a rate of 3 and 100 gold, a player who often misses chests is offered 300 outright. In
    // the interstitial view the field stays at 100, the second text shows 300, and `OnAdRewarded`
    // multiplies on payment; raising it here as well would multiply twice.
    if (offer_.view != interstitial_view && IsOftenMissed(当前道具)) reward *= rate;

    state->set_text("");
    Goldtext->set_text(UIOre::OnValue(reward));
    插屏显示钱.at(0)->set_text("+" + UIOre::OnValue(reward));
    插屏显示钱.at(1)->set_text("+" + UIOre::OnValue(reward * rate));
}

bool UIProp::IsOftenMissed(道具名 kind) const {
    // The lower of the two settings decides: with 5 and 3, three misses are enough.
    return Missed(kind) >= std::min(AndFrequency, AndFrequency1);
}

Amount UIProp::GoldBagAmount() const {
    const PropsToDropData& row = Props::Instance().OnShowattribute(金币);
    const float chunks = IsOftenMissed(金币) ? row.attribute2 : row.attribute1;
    // The factor is applied in hundredths to keep its decimals: 2.5 chunks at a base value of 40
    // give 40 * 250 / 100 = 100.
    return Rocks::BaseChunkValue() * to_int(chunks * 100) / 100;
}

void UIProp::倒计时显示(float f) {
    倒计时->set_fill(f);
}

void UIProp::关闭弹窗(int lei) {
    // 0 closes whatever is open. Any other number closes only an offer of that kind, so a pickup
    // that ends late cannot shut the pop-up of another.
    if (lei == 0 || lei == offer_.kind) {
        // A gift that closes untaken, as when a world begins, comes again. One that was taken is no longer out.
        if (弹窗界面->active_self() && offer_.view == first_drop_view) RockProps::GiftLeft(offer_.kind);
        弹窗界面->set_active(false);
        AllowSteering(true);
    }
    // Forgotten even when the pop-up stays open for another kind.
    linleixiang = 0;
}

// Taking.

AdsEvent UIProp::adsType() const {
    // Depends on `当前道具`, so callers set that before asking.
    switch (当前道具) {
        case 金币: return AdsEvent::一袋金币获得;
        case 超级稿: return AdsEvent::钻石镐获得;
        case 双倍: return AdsEvent::双倍矿石获取;
        case 刷新: return AdsEvent::矿堆刷新;
        case 宝石: return AdsEvent::宝石宝箱;
        case 广告砖石激励打点: return AdsEvent::广告砖石激励打点;
        default: return AdsEvent::超级矿车;
    }
}

AdsEvent UIProp::adsType1() const {
    return 当前道具 == 金币 ? AdsEvent::道具金币激励打点 : AdsEvent::道具砖石激励打点;
}

void UIProp::RequestAd(AdsEvent placement) {
    AnalyticDataHelper::Setadv_clik(AdsType::adv激励视频, placement);
    AdsManager::instance->TryShowRewardAds(placement, {}, this, false);
}

void UIProp::UpdatedParameter(int num) {
    // Changes only the kind to be paid; the offer in the pop-up stays as it is.
    当前道具 = num == pickaxe_icon ? 超级稿 : num == double_icon ? 双倍 : 广告砖石激励打点;
    RequestAd(adsType());
}

void UIProp::OnAdRewarded() {
    // Applies to the chests; timed props and the gem icon's fixed amount ignore it.
    const bool multiplied = offer_.view == interstitial_view;
    switch (当前道具) {
        case 金币:
            BurstCoins();
            UIOre::I().OnGold(multiplied ? goldCoin * goldrate : goldCoin, 0);
            break;
        case 超级稿:
            // The pickaxe leads on to double ore: its icon shakes now, and a drop is promised for
            // later.
            GrantTimedProp(当前道具);
            道具抖动(double_icon);
            PromiseDoubleOre();
            break;
        case 双倍:
        case 刷新: GrantTimedProp(当前道具); break;
        case 广告砖石激励打点: UIOre::I().OnGold(0, 看砖石获得); break;
        default: UIOre::I().OnGold(0, multiplied ? offer_.gems * 砖石rate : offer_.gems);
    }
    // Taking a chest starts its count of misses again. For other kinds this does nothing.
    ForgetMissed(当前道具);
    ConsumePickup();
}

void UIProp::TakeFirstDrop() {
    // Reported before the pop-up closes, because closing an open first drop hands it back as left.
    // The kind comes from `offer_`, since an icon tap may have changed `当前道具`.
    RockProps::GiftTaken(offer_.kind);
    GrantTimedProp(offer_.kind);
    ConsumePickup();
    Id();
}

void UIProp::获得奖励() {
    GlobalFunc::PlayBtnSound();
    const 道具名 kind = offer_.kind;
    if (AdsManager::IsAllowShowInters) {
        // The callback holds its own copy of the kind, as another offer may be up by the time it
        // runs. The misses are cleared only there, so without an interstitial the count stands.
        AdsManager::instance->ShowInterstitialVideo(
            AdsEvent::道具插屏打点, [kind] { ForgetMissed(kind); }, false, true);
    }
    // Pays the plain amount whether or not an interstitial was shown.
    kind == 金币 ? UIOre::I().OnGold(goldCoin, 0) : UIOre::I().OnGold(0, offer_.gems);
    ConsumePickup();
}

void UIProp::道具刷新() {
    GrantTimedProp(linleixiang);
    Id();
}

void UIProp::BurstCoins() {
    const Ref<Object> coins =
        ModelDataManager::Instance().mGroups[coin_burst_model].CreateModel(canvasRoot().FormTrans());
    const Ref<ParMove> flight = coins->get_or_add<ParMove>();
    // The coins burst in place first. Their target is looked up when the timer fires, not when it
    // is set.
    Timer::After(coin_burst_seconds, flight, [flight] { flight->SetTarget(UIOre::I().OnGoldTran()); });
}

void UIProp::GrantTimedProp(int kind) {
    // Each kind belongs to a different object, and where that object does not exist the grant is
    // passed over.
    if (kind == 超级稿 && Player::Instance) Player::Instance->SetProp(kind);
    if (kind == 双倍 && TimeManagement::Instance) TimeManagement::Instance->SetRockTime(kind);
    if (kind == 刷新) {
        // Sent even when there is no `GameTimePet` to take the second half of the grant.
        messages::send("Rock_And");
        if (GameTimePet::Instance) GameTimePet::Instance->SetRockflush(kind);
    }
}

void UIProp::PromiseDoubleOre() {
    if (BattleManger::isBattle || 获得双倍) return;
    Timer::After(promise_delay_seconds, this, [this] {
        // Checked again, since the player may have gained double ore during the delay.
        if (!获得双倍) 下次必掉双倍道具 = true;
    });
}

void UIProp::ConsumePickup() {
    // Pickup and action are taken out of their fields before either is used, so neither can be
    // used a second time by a later reward.
    const Ref<PropsToDropMove> pickup = std::exchange(propsToDropMove, nullptr);
    const std::function<void(int)> action = std::exchange(offer_.action, nullptr);
    if (pickup) pickup->OnsetAni();
    // An icon's ad must not revive the action of a pickup that is long gone.
    if (action && (pickup || 当前道具 == offer_.kind)) action(offer_.kind);
    关闭弹窗(0);
}

void UIProp::Id() {
    // Other channels leave the three timers alone.
    if (DataManager::OtherChannel() != Const::prop) return;
    if (Player::Instance) Player::Instance->SetPropTime();
    if (TimeManagement::Instance) TimeManagement::Instance->SetPropTime();
    if (GameTimePet::Instance) GameTimePet::Instance->SetPropTime();
}

// The icons.

void UIProp::开启倒计时(int id, bool b) {
    (id == pickaxe_icon ? 获得超级稿 : 获得双倍) = b;
    图标抖动动画.at(id)->play(b ? counting : idle);
    // Stopping clears the text at once. While the effect runs, the text is left to `时间刷新`.
    if (!b) 时间刷新(id, "");
}

void UIProp::左侧开启倒计时(int id, bool b) {
    const Ref<Animator> icon = 左侧图标.at(id);
    icon->object().set_active(b);
    // The animation starts a moment after the icon was switched on. When the icon is being hidden,
    // it disappears at once and only the change to idle waits.
    Timer::After(left_icon_delay_seconds, icon, [icon, b] { icon->play(b ? counting : idle); });
}

void UIProp::时间刷新(int id, const std::string& str) {
    图标倒计时.at(id)->set_text(str);
}

void UIProp::道具抖动(int id) {
    // The gem icon does not shake; it is only shown.
    if (id == gem_icon) return 右侧图标.at(id)->set_active(true);
    const Ref<Animator> icon = 图标抖动动画.at(id);
    // A running countdown must not be replaced by the shake, and a second call during a shake
    // would start a second timer.
    if (IsRunning(id) || icon->is_in(shaking)) return;

    icon->play(shaking);
    Timer::After(shake_seconds, icon, [this, icon, id] {
        // The effect may have begun during the shake. Its countdown is then playing, and going
        // idle would wipe it out.
        if (IsRunning(id)) return;
        icon->play(idle);
        const Ref<TimeManagement> hints = TimeManagement::Instance;
        if (hints) id == pickaxe_icon ? hints->镐头出现() : hints->矿堆双倍图标出现();
    });
}

void UIProp::所有抖动() {
    const Account& account = *DataManager::mAccount;
    // Only an icon whose count in the account is above zero draws attention to itself.
    if (account.mAndaxe() > 0) 道具抖动(pickaxe_icon);
    if (account.mAndaxe2() > 0) 道具抖动(double_icon);
    if (account.mAndaxediem() > 0) 道具抖动(gem_icon);
}

}  // namespace game
