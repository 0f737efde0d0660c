/*
 * Handles the shop from construction to trade. OreSite takes the building ore; once the shop
 * stands, walking in opens a panel whose callback starts MoveTo, a routine that turns ore into
 * gold in steps until the ore runs short or the player leaves. The rate lives in goldconst and
 * 判断当前否双倍, which MoveTo reads at every step, and update watches for the discount's end to put the
 * normal rate back. The haggling methods act out the shopkeeper's answers with three bubbles, and
 * a verdict is reported to the panel once its animation is done.
 */
#include "game/buildings/shop/BuildingShop.h"

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/scene/delayed_call.h"
#include "game/core/input/InputManager.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/World.h"
#include "game/data/mining/NewinesDataManager.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/drops/ObjPool.h"
#include "game/mining/timers/GameTimePet.h"
#include "game/panels/shop/UIShop.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/RTMono.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/text/LanguagesManager.h"
#include "game/world/guide/newHand.h"

namespace game {

REGISTER_COMPONENT(BuildingShop);

namespace {

constexpr int tutorial_sell_step = 4;
constexpr int angry_percent_row = 21;  // Of the "Global" table.
constexpr float opening_delay_seconds = 0.3f;
constexpr float normal_rate_delay_seconds = 1;
constexpr float exchange_step_seconds = 0.1f;
constexpr float slider_step = 0.3f;

// On the shop's sign, in its own units.
const Vec3 board_alone{0, 15.3f, 0}, board_above_countdown{-0.1f, 36.2f, 0};
const Vec3 bubble_rest{1, -118, 8};
constexpr float bubble_height = -60, refusal_height = -71;
constexpr float angry_scale = 0.7f;
constexpr float pop_seconds = 0.52f;

const GameInTheOre::Route route{"商店", [](Amount ore) { BuildingShop::Instance->On_Shop(ore); }};

Amount Ore() {
    return DataManager::mAccount->TotalOre();
}

float DiscountSecondsLeft() {
    return GameTimePet::Instance ? GameTimePet::Instance->RocksTimeShop() : 0;
}

void Pop(const Ref<Object>& bubble, float scale, float height = bubble_height) {
    tween::move_local_y(bubble, height, 0.45f);
    tween::scale(bubble, scale, 0.5f);
}

}  // namespace

ShopRate ShopRate::Normal() {
    return {Global::Long("RockShopRock"), Global::Int("RockShopGold")};
}

ShopRate ShopRate::Discounted() {
    return {Global::Long("RockShop"), Global::Int("ShopdiscountsGold")};
}

const SitePlan& BuildingShop::Plan() const {
    static const SitePlan plan{
        .model_field = "Shop",
        .pour_name = "商店",
        .cost_id = "shop",
        .cost_key = "Shop_Num",
        .built_key = "Shop_lv",
        .popup = "shop",
        .holds_player = true,
        .build_id = AnalyticBuildID::商店,
        .zone = {.center = {0, 1, -1.43f}, .size = {2, 1.9f, 1.09f}},
    };
    return plan;
}

void BuildingShop::describe(Fields& fields) {
    OreSite::describe(fields);
    fields.required("Body_IdleObj", Body_IdleObj);
    fields.required("one", one);
    fields.required("two", two);
    fields.required("XianShi", XianShi);
    fields.required("mText", mText);
    fields.required("感叹号", 感叹号);
}

void BuildingShop::Init() {
    Instance = this;
    OreSite::Init();
    ObjPool::Instance().Onkong();
    Timer::After(opening_delay_seconds, this, [this] { b_Lin = true; });
    FindDisplays();

    const bool discounted = DiscountSecondsLeft() > 0;
    const ShopRate rate = discounted ? ShopRate::Discounted() : ShopRate::Normal();
    ShowRate(rate, discounted);
    if (discounted) shopbool = Choice::discounted;
    判断当前否双倍 = rate.gold;
    goldconst = ShopRate::Discounted().ore;
}

void BuildingShop::FindDisplays() {
    // The Label enum indexes this list, so the template needs at least four texts in that order:
    // status, price, dots, batch gold.
    ShopText = mono->FindAll<Text>("兑换比例");
    ShopDui = mono->FindGameObject("显示");
    Shoptime = mono->Find<Image>("显示时间");
    Shoptimebg = mono->FindGameObject("显示时间背景");
    Shengqi = mono->FindGameObject("生气啦");
    Dian = mono->FindGameObject("点点");
}

// Building.

void BuildingShop::LayOutBuilt() {
    OreSite::LayOutBuilt();
    Body_IdleObj->set_local_scale(1);
}

void BuildingShop::SaveBuilt() {
    OreSite::SaveBuilt();
    if (world != World::first) MarkSiteBuilt();
}

Routine BuildingShop::FinishBuild() {
    Announce([] {
        InputManager::Instance().isInputEnable = true;
        DataManager::mAccount->SetNewCount(tutorial_sell_step);
        if (newHand::Instance) newHand::Instance->OnShow();
    });
    OnChuFa();
    ReportFirstBuild();
    // LayOutBuilt sets this scale at once; here it grows over the same time that the routine then
    // waits, so the ring appears when the shopkeeper is full size.
    tween::scale(Body_IdleObj, 1, DropSeconds());
    co_await seconds(DropSeconds());
    Circle->set_active(true);
}

// Rates.

void BuildingShop::update() {
    if (!GameTimePet::Instance || !Shop_bool) return;
    const float left = DiscountSecondsLeft();
    if (left > 0) return ShopText.at(status)->set_text(GameTimePet::UpdateTime(to_int(left)));
    // Clearing the flag keeps the call below from being scheduled again on the next frame. As the
    // flag starts out true, a shop without a discount also gets its normal rate this way, a second
    // after its first full update.
    Shop_bool = false;
    call_after(normal_rate_delay_seconds, this, [this] { OnShopUpdata(); });
}

void BuildingShop::ShowRate(const ShopRate& rate, bool counts_down) {
    ShopText.at(price)->set_text(rate.ore.to_string());
    ShopText.at(batch_gold)->set_text(rate.gold.to_string());
    ShopText.at(status)->object().set_active(counts_down);
    mText->set_local_position(counts_down ? board_above_countdown : board_alone);
}

void BuildingShop::OnShopUpdata() {
    // A rate that changed in mid-exchange would alter the later steps, so the call does nothing
    // then; MoveTo repeats it when it ends.
    if (b_Rock_Gold || DiscountSecondsLeft() > 0) return;
    const ShopRate rate = ShopRate::Normal();
    goldconst = rate.ore;
    判断当前否双倍 = rate.gold;
    ShowRate(rate, false);
}

void BuildingShop::Onfs_gold(Amount nsum, const std::function<void()>& action) {
    if (nsum != 0 && action) {
        // The rate is in place before the action runs, so an exchange that it starts uses the
        // discount.
        const ShopRate rate = ShopRate::Discounted();
        goldconst = rate.ore;
        判断当前否双倍 = rate.gold;
        Shop_bool = true;
        shopbool = Choice::discounted;
    } else {
        shopbool = Choice::normal;
        Timer::After(static_cast<float>(Global::Int("RockShoptime") * 60), this, [this] { shopbool = Choice::none; });
    }
    if (action) action();
}

void BuildingShop::商店感叹() {
    if (!IsBuilt()) return;
    const Amount cheapest = NewinesDataManager::Instance().矿场最低升级消耗();
    if (cheapest == 0) return;
    const Amount gold = DataManager::mAccount->TotalGold();
    // Ore is valued at a flat half gold. With an upgrade at 100 and 40 gold in hand, 120 ore give
    // 40 + 60 = 100 and show the mark; at 100 gold it goes out, as nothing needs to be sold.
    感叹号->set_active(gold < cheapest && gold + Ore() / 2 >= cheapest);
}

// The exchange.

void BuildingShop::EnterBuilt() {
    if (!b_Lin || Ore() < goldconst) return;
    UIShop::I().OnShop([shop = Ref<BuildingShop>(this)] {
        if (shop) shop->StartExchange();
    });
}

void BuildingShop::LeaveBuilt() {
    // The routine is not stopped here; it sees the flag after its current wait and ends with each
    // batch it took also paid.
    b_Rock_Gold = false;
    if (UIShop::I().isShow()) UIShop::I().Hide();
}

void BuildingShop::StartExchange() {
    m_Rock_Gold = 1;
    b_Rock_Gold = Ore() >= goldconst;
    if (!b_Rock_Gold) return;
    exchange_.stop();
    exchange_ = start_routine(MoveTo());
}

Routine BuildingShop::MoveTo() {
    do {
        // StartExchange has checked that there is ore for one batch. At 7 ore for 1 gold, 35 ore
        // go as 1, 2 and then 2 batches: the third step asks for 4, but only 14 ore are left.
        const Amount batches = std::min(m_Rock_Gold, Ore() / goldconst);
        UIOre::I().OnFlushRock(-batches * goldconst);
        PayOut(batches * 判断当前否双倍);
        co_await seconds(exchange_step_seconds);
        m_Rock_Gold *= 2;
    } while (b_Rock_Gold && Ore() >= goldconst);
    b_Rock_Gold = false;
    OnShopUpdata();
}

void BuildingShop::PayOut(Amount gold) const {
    GameInTheOre::Instance->On_Gold_Time(gold, one, two);
}

// Haggling.

void BuildingShop::OnStartPos() {
    ShopText.at(status)->set_text("");
    for (const Ref<Object>& bubble : {XianShi, Shengqi, Dian}) {
        // A pop still under way would otherwise go on moving and scaling the bubble after the
        // reset.
        tween::kill(bubble);
        bubble->set_local_scale(0);
        bubble->set_local_position(bubble_rest);
    }
}

void BuildingShop::OnStatOn() {
    start_routine(MoveToTime2());
}

Routine BuildingShop::MoveToTime2() {
    co_await seconds(0.2f);
    Pop(XianShi, 1);
}

void BuildingShop::OnsSHOP(int num, bool b) {
    ShopText.at(price)->set_text(std::to_string(num));
    ShopDui->set_active(b);
    // While a verdict is acted out, MoveToTime owns the bubbles, so only the price text and its
    // visibility change.
    if (bets) return;
    OnStartPos();
    if (!b) ShopText.at(status)->set_text(LanguagesManager::Name("trade_mine"));
    OnStatOn();
}

void BuildingShop::OnTimeShop(int num) {
    shopBaiFen = num;
    bets = true;
    start_routine(MoveToTime());
}

Routine BuildingShop::MoveToTime() {
    const int angry_above = Global::Int(angry_percent_row);
    ShopDui->set_active(false);
    // With a limit of 50, 30 percent brings the thought bubble and 70 brings anger; exactly 50
    // skips both and goes straight to the price.
    if (shopBaiFen < angry_above) {
        OnStartPos();
        Pop(Dian, 1);
        co_await seconds(0.1f);
        for (int beat = 1; beat <= 4; ++beat) {
            ShopText.at(dots)->set_text(std::string(std::min(beat, 3), '.'));
            co_await seconds(0.3f);
        }
    }
    OnStartPos();
    if (shopBaiFen > angry_above) {
        Pop(Shengqi, angry_scale);
        co_await seconds(0.6f);
        OnStartPos();
    }
    Pop(XianShi, 1);
    co_await seconds(pop_seconds);
    ShopDui->set_active(true);
    UIShop::I().OnJiama();
    // Cleared last, so a quote made from within OnJiama does not restart the bubble.
    bets = false;
}

void BuildingShop::OnTimeShibai() {
    start_routine(MoveToTimeShibai());
}

Routine BuildingShop::MoveToTimeShibai() {
    ShopDui->set_active(false);
    OnStartPos();
    co_await seconds(0.1f);
    Pop(Shengqi, angry_scale, refusal_height);
    co_await seconds(pop_seconds);
    UIShop::I().OnShibai();
}

void BuildingShop::OnDroy(float num) {
    mafratio = num;
    // A running routine reads the new goal on its next frame, so a second one is not started.
    if (!slider_.running()) slider_ = start_routine(MoveToTime5());
}

Routine BuildingShop::MoveToTime5() {
    const Ref<Slider> slider = UIShop::I().ratio;
    for (;;) {
        // Without the clamp, a goal of 120 on a slider that ends at 100 could not be reached, and
        // the routine would not end.
        const float goal = std::clamp(mafratio, slider->min(), slider->max());
        slider->set_value(move_toward(slider->value(), goal, slider_step));
        // The last step is cut to land on the goal, which is why an exact comparison works: 10 to
        // 11 goes 10.3, 10.6, 10.9, 11.
        if (slider->value() == goal) co_return;
        co_await next_frame();
    }
}

void BuildingShop::OnShop() {
    Shop_bool = true;
    Shoptime->set_fill(0);
    Shoptimebg->set_active(true);
    OnStartPos();
}

}  // namespace game
