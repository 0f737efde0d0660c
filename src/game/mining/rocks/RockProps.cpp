/*
 * Decides what a finished rock drops and throws it. OnAnd asks Choose for a kind, which combines a
 * random draw, a forced chest and the scripted first drops; then Launch takes an object from the
 * pool and sets it jumping. The flags in PropsToDropDataManager and the account's giftsOut set
 * record what is still out, so that later choices can avoid it. DropPromised goes straight to the
 * launch, past both.
 */
#include "game/mining/rocks/RockProps.h"

#include "game/buildings/home/BuildingHome.h"
#include "game/core/Const.h"
#include "game/data/DataManager.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/mining/drops/ObjPool.h"
#include "game/mining/drops/PropsToDropMove.h"
#include "game/mining/rocks/Rocks.h"
#include "game/mining/timers/TimeManagement.h"
#include "game/panels/props/UIProp.h"
#include "game/services/ads/AdsEvent.h"
#include "game/services/analytics/AnalyticDataHelper.h"

namespace game {

namespace {

using namespace PropKind;
using Choice = RockProps::Choice;

constexpr float prop_reach = 1.2f;

/// The flag that says that one of this kind lies on the ground; null for kinds of which several may.
int* MarkOf(int kind) {
    PropsToDropDataManager& props = PropsToDropDataManager::Instance();
    switch (kind) {
        case gold_chest: return &props.PropsGold;
        case gem_chest: return &props.PropsDGemstone;
        case super_pickaxe: return &props.超级稿;
        default: return nullptr;
    }
}

bool LiesAbout(int kind) {
    return *MarkOf(kind) == 1;
}

/// A weighted draw that steers clear of what lies about already.
std::optional<int> Draw(bool isBattle) {
    const PropsToDropDataManager& props = PropsToDropDataManager::Instance();
    const bool pickaxe_runs = UIProp::I().获得超级稿;
    int kind = pickaxe_runs ? props.Num_Rand() : props.Num_RandR();

    const bool gold = LiesAbout(gold_chest), gems = LiesAbout(gem_chest);
    // With both chests out only the pickaxe is left, and that too is refused while one runs or
    // lies about.
    if (gold && gems) {
        if (pickaxe_runs || LiesAbout(super_pickaxe)) return std::nullopt;
        return super_pickaxe;
    }
    // Choose replaces the kind with the pickaxe in battle, so just the fact that something was
    // drawn matters here.
    if (isBattle) return kind;
    // One chest on the ground overrules the draw in favour of the other: gold lying about gives
    // gems.
    if (gold != gems) kind = gold ? gem_chest : gold_chest;
    if (LiesAbout(kind)) return std::nullopt;
    return kind;
}

/// A gift's step is saved when it is taken. Until then it is out, and is not offered twice at once.
std::optional<Choice> Gift(int kind) {
    if (!DataManager::mAccount->giftsOut.insert(kind).second) return std::nullopt;
    return Choice{kind, true};
}

/// A new player meets the kinds one by one: pickaxe, gold, gems, double ore, refresh. In one cohort the power-ups come
/// before the chests.
std::optional<Choice> NextScripted() {
    Account& account = *DataManager::mAccount;
    if (account.mAndaxe() == 0) {
        if (std::optional<Choice> gift = Gift(super_pickaxe)) return gift;
    }

    // A step is due when the counter before it is above 0 and its own is still 0. Swapping the
    // predecessors gives the cohort this order: pickaxe, double ore, refresh, gems, gold.
    const bool power_ups_first = DataManager::OtherChannel() == Const::prop;
    const int before_gold = power_ups_first ? account.mAndaxediem() : account.mAndaxe();
    const int before_gems = power_ups_first ? account.mAndaxe1() : account.mAndaxegold();
    const int before_double = power_ups_first ? account.mAndaxe() : account.mAndaxediem();
    if (before_gold > 0 && account.mAndaxegold() == 0) {
        // A chest counts as given when it drops, not when it is taken, and goes out as an ordinary
        // prop that is marked and reported.
        account.SetAndaxegold(1);
        return Choice{gold_chest, false};
    }
    if (before_gems > 0 && account.mAndaxediem() == 0) {
        account.SetAndaxediem(1);
        return Choice{gem_chest, false};
    }
    if (account.mAndaxe2() > 0 && account.mAndaxe1() == 0) {
        if (std::optional<Choice> gift = Gift(rock_refresh)) return gift;
    }
    if (before_double > 0 && account.mAndaxe2() == 0) {
        if (std::optional<Choice> gift = Gift(rock_rate)) return gift;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Choice> RockProps::Choose(int forced, bool isBattle) {
    // The draw is also the gate: if it yields nothing, neither a forced chest nor a scripted step
    // gets its turn.
    const std::optional<int> drawn = Draw(isBattle);
    if (!drawn) return std::nullopt;

    Choice choice{*drawn, false};
    if (isBattle) {
        choice.kind = super_pickaxe;
    } else if (forced == 0) {
        choice = NextScripted().value_or(choice);
    } else if (!LiesAbout(forced)) {
        choice.kind = forced;
    }
    // A gift is tracked in giftsOut instead, so it leaves the flag of its kind alone.
    if (int* mark = MarkOf(choice.kind); mark && !choice.is_first) *mark = 1;
    return choice;
}

void RockProps::GiftTaken(int kind) {
    Account& account = *DataManager::mAccount;
    account.giftsOut.erase(kind);
    if (kind == super_pickaxe) account.SetAndaxe(1);
    if (kind == rock_refresh) account.SetAndaxe1(1);
    if (kind == rock_rate) account.SetAndaxe2(1);
}

void RockProps::GiftLeft(int kind) {
    if (DataManager::mAccount) DataManager::mAccount->giftsOut.erase(kind);
}

void RockProps::DropWantedChest() const {
    const Ref<TimeManagement> wishes = TimeManagement::Instance;
    if (!wishes) return;
    // Both wishes are used up before the tests below, so one found in battle or before the first
    // gold chest is not kept for later.
    const bool wants_gems = std::exchange(wishes->砖石宝箱掉落, false);
    const bool wants_gold = std::exchange(wishes->金币宝箱掉落, false);
    if (isBattle || DataManager::mAccount->mAndaxegold() < 1) return;

    if (wants_gems && !LiesAbout(gem_chest)) {
        OnAnd(gem_chest);
    } else if (wants_gold && !LiesAbout(gold_chest)) {
        OnAnd(gold_chest);
    }
}

// The house keeps the count, so a scene without one has none of these drops.
void RockProps::CountDig(bool counts) const {
    const Ref<BuildingHome> house = BuildingHome::Instance;
    if (!house) return;
    // A rock that does not count still drops a prop if the count is already at 0 or below; one
    // that counts takes 1 to 0 and drops at once.
    if (counts) --house->excavate;
    if (house->excavate > 0) return;
    OnAnd(0);
    house->OnAnd();
}

void RockProps::DropPromised() const {
    const int cheat = TimeManagement::Instance ? TimeManagement::Instance->mRockBool : 0;
    if (cheat >= gold_chest && cheat <= gem_chest) 必掉刷新道具({cheat, false});
    // The battle test stands first so that the promise is not used up there, but waits for a rock
    // outside battle.
    if (!isBattle && std::exchange(UIProp::I().下次必掉双倍道具, false)) 必掉刷新道具({rock_rate, false});
}

void RockProps::OnAnd(int forced) const {
    if (const std::optional<Choice> choice = Choose(forced, isBattle)) 必掉刷新道具(*choice);
}

void RockProps::必掉刷新道具(Choice choice) const {
    Launch(choice.kind, pile_, Rocks::LandingNear(pile_, ground_ + Rocks::pickup_height, prop_reach), choice.is_first);
    if (!choice.is_first) OnsHow(choice.kind);
}

void RockProps::Launch(int kind, Vec3 from, Vec3 to, bool is_first) {
    const Ref<Object> prop = ObjPool::Instance().OnAnd(from, kind);
    prop->add<PropsToDropMove>()->onStart(kind, from, to, is_first);
}

void RockProps::OnsHow(int kind) {
    const auto report = [](AdsEvent placement) {
        AnalyticDataHelper::Setadv_pageshow(AdsType::adv激励视频, placement);
    };
    if (kind == gold_chest) report(AdsEvent::一袋金币获得);
    if (kind == rock_refresh) report(AdsEvent::矿堆刷新);
    if (kind == gem_chest) report(AdsEvent::宝石宝箱);
}

}  // namespace game
