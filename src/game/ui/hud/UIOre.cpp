/*
 * Keeps the counters on the screen in step with the account. Credits and spending pass through one
 * method for each currency, which writes the account first and then the text, hints and floating
 * labels. A reward that flies is first recorded as owed; a timer or tween later lands it, which
 * clears the debt and credits the total. The constructor settles debts left by an earlier run
 * before it draws the counters for the first time.
 */
#include "game/ui/hud/UIOre.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/messages.h"
#include "game/buildings/home/BuildingHome.h"
#include "game/buildings/shop/BuildingShop.h"
#include "game/core/GlobalFunc.h"
#include "game/core/logging/GameLog.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/Saved.h"
#include "game/data/World.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/data/world/WorldDataManager.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/drops/ParticleTargetMove.h"
#include "game/mining/timers/TimeManagement.h"
#include "game/panels/buildings/UIWorld.h"
#include "game/ui/screens/UISet.h"
#include "game/ui/screens/UITips.h"
#include "game/ui/text/LanguagesManager.h"
#include "game/world/guide/UINewhand.h"
#include "game/world/guide/UINewhand1.h"

namespace game {
namespace {

// In the order that ParseStartMoney reads: no gems, 50 gold, no ore.
constexpr char default_start_money[] = "0,50,0";

constexpr int shower_particles = 10;
constexpr float shower_seconds = 0.5f;  // From a shower's start to its credit.
constexpr float gems_after_gold_seconds = 0.2f;

const Vec3 gem_start{20, 153, 0};
constexpr float gem_grow_seconds = 0.1f, gem_rest_seconds = 0.01f, gem_flight_seconds = 0.5f;

// The tutorial's steps in which the player gathers ore.
constexpr int gathering_for_house = 0, gathering_for_shop = 2;

struct Magnitude {
    std::int64_t from;
    const char* suffix;
    // The suffix is a key for LanguagesManager and not the text itself.
    bool is_key;
};

// Largest first, because OnValue takes the first entry that the amount reaches. 10^18 still fits
// std::int64_t, which ends near 9.2 * 10^18; a step of another thousand would not.
constexpr Magnitude magnitudes[] = {
    {1'000'000'000'000'000'000, "bb", false},
    {1'000'000'000'000'000, "aa", false},
    {1'000'000'000'000, "T", false},
    {1'000'000'000, "b", true},
    {1'000'000, "m", true},
    {1'000, "k", true},
};

struct StartMoney {
    Amount gems, gold, ore;
};

// All or nothing: "10,20" or a part that is no amount gives nullopt, while parts after the third
// are ignored.
std::optional<StartMoney> ParseStartMoney(std::string_view text) {
    const std::vector<std::string> parts = split(text, ',');
    if (parts.size() < 3) return std::nullopt;
    const auto gems = try_parse_amount(parts[0]), gold = try_parse_amount(parts[1]), ore = try_parse_amount(parts[2]);
    if (!gems || !gold || !ore) return std::nullopt;
    return StartMoney{*gems, *gold, *ore};
}

Account& Wallet() {
    return *DataManager::mAccount;
}

constexpr InFlight flying_gold{"GoldInFlight"}, flying_gems{"GemstoneInFlight"}, flying_ore{"OreInFlight"};

/// Owes what begins its flight, so that a run that ends before it lands has it paid at the next start.
void Launch(const InFlight& flying, Amount amount) {
    // Zero and negative amounts leave no record, so callers may pass a reward that lacks this
    // currency.
    if (amount > 0) flying.Launch(amount);
}

/// Whether anything landed: what did is no longer owed, and is credited in the same step.
bool Land(const InFlight& flying, Amount amount) {
    if (amount <= 0) return false;
    flying.Land(amount);
    return true;
}

// The ore goes where it would have gone: during a battle trip, into the battle's pot.
void PayWhatWasLeftInFlight() {
    Wallet().SetTotalGold(Wallet().TotalGold() + flying_gold.LandAll());
    Wallet().SetTotalGemstone(Wallet().TotalGemstone() + flying_gems.LandAll());
    Wallet().SetTotalOre(Wallet().TotalOre() + flying_ore.LandAll());
}

void RefreshUpgradeHints() {
    if (TimeManagement::Instance) TimeManagement::Instance->延时刷新感叹();
}

}  // namespace

UIOre::UIOre() {
    // The controls must be found before anything is credited, since the credit methods write to
    // their texts.
    LoadPrefab("UI/UIOre", UILayer::Canvas2DBase, true);
    FindControls();
    GrantStartingMoney();
    // Has to follow the starting money, which sets the totals instead of adding to them and would
    // wipe out what is paid here.
    PayWhatWasLeftInFlight();
    // Adding zero leaves the totals alone but fills in the texts, now with the grants above
    // included.
    OnGold(0);
    OnTotalGemstone(0);
    OnFlushRock(0);
    BindButtons();

    messages::listen("Home_Rock", this, [this] { OnWorldSet(); });
    messages::listen(World::changed_message, this, [this] { OnWorldSet(); });
    if (MainCityDataManager::Home_newhead()) {
        UINewhand::I().Show();
        MainCityDataManager::SetHome_newhead(false);
    }
    // The listeners run only on later messages, so the red dot needs this first call.
    OnWorldSet();
}

void UIOre::FindControls() {
    ore_gains_.labels = _mono->FindGameObjectArray("矿石文本");
    gold_gains_.labels = _mono->FindGameObjectArray("金币文本");
    GoldText = _mono->Find<Text>("总金币");
    RockText = _mono->Find<Text>("总矿石");
    diamondtxt = _mono->Find<Text>("砖石");
    particleTargetMove = _mono->Find<ParticleTargetMove>("金sss币");
    particleTargetMove1 = _mono->Find<ParticleTargetMove>("砖sss石");
    proo = _mono->FindGameObject("砖石物体");
    proo1 = _mono->FindGameObject("砖石物体1");
    gDeMove = _mono->FindGameObjectArray("砖石移动");
    世界按钮红点 = _mono->FindGameObject("世界按钮红点");
}

void UIOre::GrantStartingMoney() {
    // The flag stays 0 until the grant below has set all three totals, so later starts leave the
    // account alone.
    if (Wallet().FirstEnterGame() != 0) return;
    const std::string text = GlobalDataManager::Instance().GetValue("startmoney", default_start_money);
    std::optional<StartMoney> money = ParseStartMoney(text);
    if (!money) {
        log::warning("\"startmoney\" should be three whole numbers, but is \"{}\".", text);
        // The built-in text parses, so money holds a value from here on.
        money = ParseStartMoney(default_start_money);
    }
    Wallet().SetTotalGemstone(money->gems);
    Wallet().SetTotalGold(money->gold);
    Wallet().SetTotalOre(money->ore);
    Wallet().SetFirstEnterGame(1);
}

void UIOre::BindButtons() {
    BindButton("进入副本", [] { GlobalFunc::LoadScene("GameStoneMiner"); })->object().set_active(false);
    BindButton("设置音乐", [] { UISet::I().Show(); });
    work_butt = BindButton("世界地图", [] { UIWorld::I().Show(); });
    // Only the button component is disabled; OnGoldTran still hands out its object as a position.
    _mono->Find<Button>("添加金币矿石")->set_enabled(false);
}

void UIOre::Show() {
    GameLog::Debug("Channel:" + SavedText("OtherChannel").Get());
    // Zero amounts redraw gold and ore from the account before the panel appears.
    OnGold(0);
    OnFlushRock(0);
    UIBase::Show();
}

void UIOre::Show(bool isMain) {
    OnWork(isMain);
    if (isMain) {
        RefreshUpgradeHints();
    } else {
        UINewhand1::I().关闭弹窗指引(false);
    }
    Show();
}

// For 1290 the thousands entry matches, 12.9 is cut to 12 tenths, and the digits are "1.2". For
// 3000000 the value is whole, so the digits are "3" without a decimal. Amounts under 1000,
// negative ones included, are written out in full.
std::string UIOre::OnValue(Amount num) {
    for (const Magnitude& magnitude : magnitudes) {
        if (num < magnitude.from) continue;
        const int tenths = to_int(num.to_float() / static_cast<float>(magnitude.from) * 10.0f);
        const float value = static_cast<float>(tenths) * 0.1f;
        const int whole = to_int(value);
        const std::string digits =
            value == static_cast<float>(whole) ? std::to_string(whole) : format_number(value, "#0.0");
        return digits + (magnitude.is_key ? LanguagesManager::Name(magnitude.suffix) : magnitude.suffix);
    }
    return num.to_string();
}

void UIOre::GainLabels::Float(const std::string& gain) {
    // Taking the labels in turn lets a quick second gain leave the first one's animation alone. An
    // empty list throws here, before the modulo could divide by zero.
    const Ref<Object> label = labels.at(next);
    next = (next + 1) % labels.size();
    label->require<Text>()->set_text(gain);
    label->require<Animator>()->play("oreAnimation");
}

// Each of these saves first, so that nothing that only shows can lose a credit.

void UIOre::OnFlushRock(Amount ore) {
    Wallet().SetTotalOre(Wallet().TotalOre() + ore);
    RockText->set_text(OnValue(Wallet().TotalOre()));
    RefreshUpgradeHints();
    if (ore > 0) ore_gains_.Float("+" + OnValue(ore));
    // Only spending is passed on to the backpack view, with a change of 0.
    if (ore < 0 && GameInTheOre::Instance) GameInTheOre::Instance->OnTotalOre_Num(0);
}

void UIOre::OnGold(Amount Gold) {
    Wallet().SetTotalGold(Wallet().TotalGold() + Gold);
    GoldText->set_text(OnValue(Wallet().TotalGold()));
    RefreshUpgradeHints();
    if (Gold <= 0) return;
    gold_gains_.Float(OnValue(Gold));
    if (GameInTheOre::Instance) GameInTheOre::Instance->OnEffGold();
}

bool UIOre::OnTotalGemstone(Amount Gold) {
    const Amount total = Wallet().TotalGemstone() + Gold;
    // Both conditions count: a credit goes through even if the total stays below zero. With 30
    // gems, -50 would leave -20, so the toast appears and the account keeps its 30.
    if (Gold < 0 && total < 0) {
        UITips::I().Show("no_diamonds", true);
        return false;
    }
    Wallet().SetTotalGemstone(total);
    diamondtxt->set_text(OnValue(total));
    return true;
}

// More than a query, as it also sets the chest flags: with 150 gold, -200 returns false and asks
// for a gold chest. Call it for a purchase really being tried, not just to colour a price.
bool UIOre::TotalGoldBool(Amount Gold) {
    const bool affordable = Wallet().TotalGold() + Gold >= 0;
    const Ref<TimeManagement>& island = TimeManagement::Instance;
    if (!island) return affordable;
    if (affordable) {
        island->金币宝箱掉落 = false;
    } else {
        // Falling short of gold withdraws a pending gem chest, even when PropsGold is 1 and the
        // gold flag stays as it was.
        island->砖石宝箱掉落 = false;
        if (PropsToDropDataManager::Instance().PropsGold != 1) island->金币宝箱掉落 = true;
    }
    return affordable;
}

// Works like TotalGoldBool, except that the gold chest's flag is left alone in every case.
bool UIOre::TotalGemstoneBool(Amount Gold) {
    const bool affordable = Wallet().TotalGemstone() + Gold >= 0;
    const Ref<TimeManagement>& island = TimeManagement::Instance;
    if (!island) return affordable;
    if (affordable) {
        island->砖石宝箱掉落 = false;
    } else if (PropsToDropDataManager::Instance().PropsDGemstone != 1) {
        island->砖石宝箱掉落 = true;
    }
    return affordable;
}

void UIOre::LaunchGold(Amount gold) {
    Launch(flying_gold, gold);
}

// The two amounts are handled apart: with gold at 120 and owed at 100, the debt falls by 100 and
// the total grows by 120. The debt is settled even if there is nothing to credit.
void UIOre::LandGold(Amount gold, Amount owed) {
    Land(flying_gold, owed);
    if (gold > 0) OnGold(gold);
}

void UIOre::LaunchGems(Amount gems) {
    Launch(flying_gems, gems);
}

void UIOre::LandGems(Amount gems) {
    if (Land(flying_gems, gems)) OnTotalGemstone(gems);
}

void UIOre::LaunchOre(Amount ore) {
    Launch(flying_ore, ore);
}

void UIOre::LandOre(Amount ore) {
    if (Land(flying_ore, ore)) OnFlushRock(ore);
}

void UIOre::OnGold(Amount gold, Amount d) {
    // Both debts are recorded before either flight starts, so an end in between loses neither.
    LaunchGold(gold);
    LaunchGems(d);
    FlyOwed(gold, d);
}

// Timers make the credits, not arriving particles. With both currencies, gold showers at once and
// lands after 0.5 seconds, while gems shower after 0.2 and land after 0.7. Gems alone start at
// once and land after 0.5. Expects the amounts to be recorded as owed already, because landing
// takes them off the debt.
void UIOre::FlyOwed(Amount gold, Amount gems) {
    if (gold > 0) {
        Timer::After(shower_seconds, this, [this, gold] { LandGold(gold); });
        particleTargetMove->Play(GoldText->object().position(), shower_particles);
    }
    if (gems <= 0) return;
    const auto shower_gems = [this] { particleTargetMove1->Play(diamondtxt->object().position(), shower_particles); };
    const float delay = gold > 0 ? gems_after_gold_seconds : 0;
    Timer::After(delay + shower_seconds, this, [this, gems] { LandGems(gems); });
    if (gold > 0) {
        Timer::After(delay, this, shower_gems);
    } else {
        shower_gems();
    }
}

void UIOre::Onve3(int v) {
    LaunchGems(v);
    FlyOwedGems(v);
}

void UIOre::FlyOwedGems(int v) {
    // The exchange tests and claims the first icon in one step. If it was already flying, the
    // second icon takes these gems and the flag stays set for the first to clear.
    if (std::exchange(bproo, true)) return On_DE(v);
    FlyGem(proo, [this, v] {
        LandGems(v);
        bproo = false;
    });
}

void UIOre::On_DE(int v) {
    FlyGem(proo1, [this, v] { LandGems(v); });
}

void UIOre::FlyGem(const Ref<Object>& icon, std::function<void()> arrive) {
    // The last flight left the icon at the counter in full size, so place and scale are reset
    // before it is shown.
    icon->set_local_position(gem_start);
    icon->set_local_scale(0);
    icon->set_active(true);
    // Needs at least two way points, as at() throws otherwise. Positions are read now, so a
    // counter that moves during the flight is not followed.
    const std::vector way{gDeMove.at(0)->position(), gDeMove.at(1)->position(), diamondtxt->object().position()};
    tween::sequence(this)
        .add(tween::scale(icon, 1, gem_grow_seconds).ease(Ease::linear))
        .wait(gem_rest_seconds)
        .add(tween::path(icon, way, gem_flight_seconds).ease(Ease::in_out_quart))
        .call(this, [icon, arrive = std::move(arrive)] {
            // The gems are credited on arrival, 0.61 seconds after the start: 0.1 to grow, 0.01 at
            // rest and 0.5 on the path.
            arrive();
            icon->set_active(false);
        });
}

void UIOre::OnWork(bool b) {
    OnWork2(b);
    if (b) return;
    PropsToDropDataManager::Instance().金币宝箱刷新();
    PropsToDropDataManager::Instance().砖石宝箱刷新();
}

void UIOre::OnWork2(bool b) {
    work_butt->object().set_active(b);
}

void UIOre::OnWorldSet() {
    世界按钮红点->set_active(GetWorld());
}

bool UIOre::GetWorld() {
    // Worlds count from 1 and rows from 0, so this is the row of the next world.
    const int next = World::Index();
    const auto& rows = WorldDataManager::Instance().GetAllItem();
    // With three rows, world 3 gives next = 3, which is past the end: the last world has no
    // successor and the dot stays off.
    return next < std::ssize(rows) && MainCityDataManager::MainCityData_LV() >= rows.at(next).houseLevel;
}

Ref<Object> UIOre::OnGoldTran() const {
    return _mono->FindGameObject("添加金币矿石");
}

// Steps other than these two leave site null and change nothing, as does a building that has no
// instance yet. Holding exactly the remaining ore is enough, and none of it is spent here.
void UIOre::OnRock() {
    const int step = Wallet().NewCount();
    Ref<OreSite> site;
    if (step == gathering_for_house) site = BuildingHome::Instance;
    if (step == gathering_for_shop) site = BuildingShop::Instance;
    if (site && Wallet().TotalOre() >= site->Remaining()) Wallet().SetNewCount(step + 1);
}

}  // namespace game
