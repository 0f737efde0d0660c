/*
 * Keeps the timed extras of a mining scene: a visitor who comes and goes, the rock-refresh prop,
 * the rest after a quake and the shop's choice. The visitor alternates between two phases.
 * OnLongStart begins or restores one, CountVisitorDown takes a second off Mysterious_num at a time
 * and switches phase below 0, and BeginPhase saves the change. The other timers are separate
 * countdowns that are started or extended here.
 */
#include "game/mining/timers/GameTimePet.h"

#include <algorithm>

#include "engine/scene/delayed_call.h"
#include "engine/scene/frame.h"
#include "game/buildings/shop/BuildingShop.h"
#include "game/buildings/traders/BuildingMysterious.h"
#include "game/core/Const.h"
#include "game/core/time/TimeTool.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/Saved.h"
#include "game/data/features/PetDataManager.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/rocks/RoadTidalWave.h"
#include "game/mining/rocks/RockProps.h"
#include "game/mining/rocks/Rocks.h"
#include "game/panels/props/UIProp.h"
#include "game/panels/traders/UIPetMysterious.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(GameTimePet);

namespace {

// Rows of "Global", in minutes.
constexpr int stay_id = 11, least_absence_id = 12, most_absence_id = 13;

constexpr int gold_task = 1, ore_task = 2;
constexpr int lost_unfinished = 1, lost_undelivered = 2;

constexpr float stall_delay_seconds = 1.5f;
constexpr float quake_rest_seconds = 5;
constexpr float prop_spread = 4.2f;

const SavedFlag visitor_is_here("Mysterious_End");
const SavedInt Mysterious_time("Mysterious_time");         // The seconds that were left at the last save.
const SavedTime Mysterious_current("Mysterious_current");  // When that was.

/// The longest that a stay, or an absence, lasts.
int PhaseSeconds(bool present) {
    return Global::Int(present ? stay_id : most_absence_id) * TimeTool::MINUTE;
}

const PropsToDropData& RockRefresh() {
    return PropsToDropDataManager::Instance().OnShowattribute(PropKind::rock_refresh);
}

}  // namespace

void GameTimePet::on_enable() {
    if (IsStallBuilt()) OnMysterious();
}

void GameTimePet::Init() {
    if (IsStallBuilt()) OnLongStart(false);
}

void GameTimePet::update() {
    timeup += delta_time();
    if (timeup <= 1) return;
    // One second is subtracted instead of resetting to 0, so the fraction carries over and the
    // display does not fall behind.
    timeup -= 1;
    const auto show = [](int text, float seconds_left) {
        if (seconds_left > 0) UIProp::I().时间刷新(text, UpdateTime(to_int(seconds_left)));
    };
    if (Player::Instance) show(UIProp::pickaxe_text, Player::Instance->PropsTime());
    show(UIProp::refresh_text, RocksTimeflush());
}

void GameTimePet::OnSave() {
    SaveCycle();
    PetDataManager::Instance().OnStorage();
}

// The timer ends with its scene, but the panel lives on.
void GameTimePet::on_destroy() {
    if (timeEventflush.IsRunning()) UIProp::I().左侧开启倒计时(UIProp::refresh_icon, false);
    BuildingObj::on_destroy();
}

// The visitor.

bool GameTimePet::Mysterious_End() {
    return visitor_is_here.Get();
}

void GameTimePet::SetMysterious_End(bool present) {
    visitor_is_here.Set(present);
}

bool GameTimePet::IsStallBuilt() const {
    return SavedFlag(WorldKey("Mysterious_lv")).Get();
}

void GameTimePet::OnLongStart(bool b) {
    if (!Const::isNewTest) return;
    // This has to be set first, because SaveCycle, which both branches may reach, does nothing
    // until it is.
    cycle_started_ = true;
    b ? BeginVisit() : RestoreCycle();
    OnMysterious();
}

// The keys serve every world, so one without a stall must leave them alone.
void GameTimePet::SaveCycle() const {
    if (!cycle_started_) return;
    Mysterious_time.Set(Mysterious_num);
    Mysterious_current.Set(TimeTool::ClientUTCNowSeconds());
}

// However long the game was closed, the visitor has come or gone only once. A clock set back since the save counts as
// no time passed, and the time left never exceeds the phase that it counts down, whatever a clock that ran ahead saved.
void GameTimePet::RestoreCycle() {
    // With 300 s saved and 100 s passed, 200 are left and the phase goes on; with 400 passed, the
    // result is -100 and it flips.
    const Amount elapsed = std::max<Amount>(Amount(TimeTool::ClientUTCNowSeconds()) - Mysterious_current.Get(), 0);
    const Amount left = std::min<Amount>(Mysterious_time.Get(), PhaseSeconds(Mysterious_End())) - elapsed;
    if (left >= 0) {
        // Here left lies between 0 and the phase's length, so the conversion to int cannot
        // overflow.
        Mysterious_num = left.to_int();
        if (Mysterious_End()) UIPetMysterious::I().OnStart(false);
    } else if (Mysterious_End()) {
        BeginAbsence();
        OnLose();
    } else {
        BeginVisit();
    }
    call_after(stall_delay_seconds, this, [this] { OnInitialized(); });
}

void GameTimePet::OnMysterious() {
    // on_enable and OnLongStart both come here, and a second routine would make the count run
    // twice as fast.
    if (!Association_into.running()) Association_into = start_routine(CountVisitorDown());
}

Routine GameTimePet::CountVisitorDown() {
    for (;;) {
        if (Mysterious_num >= 0 && Mysterious_End()) {
            UIPetMysterious& icon = UIPetMysterious::I();
            icon.OnMysterious(Mysterious_num);
            if (!icon.isShow()) icon.Show();
        }
        co_await seconds(1);
        // A phase ends at -1, not 0: from 1 the count goes to 0, stays there for a second, and
        // then switches.
        if (--Mysterious_num >= 0) continue;

        if (Mysterious_End()) {
            if (!isBattle) OnLose();
            BeginAbsence();
            UIPetMysterious::I().OnStopMysterious();
        } else {
            BeginVisit();
        }
        OnInitialized();
    }
}

// The phase and its time are saved together, or a killed game would find one with the other's time run out.
void GameTimePet::BeginPhase(bool present, int minutes) {
    SetMysterious_End(present);
    Mysterious_num = minutes * TimeTool::MINUTE;
    SaveCycle();
}

void GameTimePet::BeginVisit() {
    BeginPhase(true, Global::Int(stay_id));
    UIPetMysterious::I().OnStart(true);
}

void GameTimePet::BeginAbsence() {
    BeginPhase(false, platform::random::range(Global::Int(least_absence_id), Global::Int(most_absence_id)));
}

void GameTimePet::OnStopMysterious() {
    // The phase itself does not change here; the running countdown goes to -1 at its next tick and
    // switches it.
    Mysterious_num = 0;
    SaveCycle();
}

bool GameTimePet::Mysterious_TotalGold() {
    const Account& account = *DataManager::mAccount;
    switch (account.mMysteriousCount()) {
        case gold_task: return account.TotalGold() >= account.MysteriousGold();
        case ore_task: return account.TotalOre() >= account.MysteriousGold();
        default: return account.MysteriousGoldNum() >= account.MysteriousGold();
    }
}

void GameTimePet::OnLose() {
    Account& account = *DataManager::mAccount;
    if (!account.Mysterious_stop()) return;
    // Lowered before the report, so a task is not reported as lost again until the flag is raised
    // anew.
    account.SetMysterious_stop(false);
    AnalyticDataHelper::SetMysteriouslose(fmt::format("task{}", account.mMysteriousCount()),
                                          Mysterious_TotalGold() ? lost_undelivered : lost_unfinished);
}

void GameTimePet::OnInitialized() {
    if (!isBattle && BuildingMysterious::Instance) BuildingMysterious::Instance->OnGame_obj(Mysterious_End());
}

// The rock-refresh prop.

void GameTimePet::SetRockflush(int id) {
    if (id != PropKind::rock_refresh) return;
    mRockRateflush = RockRefresh().attribute2;
    // A second prop while the first runs adds its time, and the end action of the first stays in
    // place.
    timeEventflush.StartOrExtend(RockRefresh().attribute1 * TimeTool::MINUTE, this,
                                 [] { UIProp::I().左侧开启倒计时(UIProp::refresh_icon, false); });
    UIProp::I().左侧开启倒计时(UIProp::refresh_icon, true);
}

void GameTimePet::SetPropTime() {
    // Unlike SetRockflush, this does not start a countdown that has run out.
    timeEventflush.TopUp(RockRefresh().attribute1 * TimeTool::MINUTE);
}

float GameTimePet::RocksTimeRarcflush() {
    // 0 stands for no running prop, so a caller need not check for an instance first.
    return Instance && Instance->timeEventflush.IsRunning() ? Instance->mRockRateflush : 0;
}

void GameTimePet::矿堆刷新出现() {
    // The wave breaks rocks in one sweep, so an island emptied while it runs earns no prop.
    if (!RoadTidalWave::是否发动) 必掉刷新道具(object().position(), PropKind::rock_refresh, false);
}

void GameTimePet::必掉刷新道具(Vec3 v3, int num, bool n) {
    // The flag stays up after a drop, so further requests are ignored until it is lowered.
    if (std::exchange(掉落刷新道具, true)) return;
    const float height = object().position().y + Rocks::pickup_height;
    // prop_spread serves both as reach and as degrees: up to 4.2 along x, and about 0.3 along z.
    RockProps::Launch(num, v3, Rocks::LandingNear(v3, height, prop_spread, prop_spread), n);
}

// The rest.

void GameTimePet::地震出现() {
    // It has no action, so what matters is whether it runs; another quake within the 5 s does not
    // lengthen it.
    if (!isBattle) 地震.Start(quake_rest_seconds, this);
}

void GameTimePet::SetRockTimeShop() {
    // Each call while the time runs adds the full length again, and shopbool falls back to none
    // once, at the very end.
    timeEventShop.StartOrExtend(static_cast<float>(Global::Int("RockShopMaxtime") * TimeTool::MINUTE), this, [] {
        if (BuildingShop::Instance) BuildingShop::Instance->shopbool = BuildingShop::Choice::none;
    });
}

}  // namespace game
