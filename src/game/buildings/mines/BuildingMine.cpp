/*
 * Digs ore into a pot, in play by ticks in `update` and after an absence as one sum in `OnHad`. A
 * level change goes through `OnStart_Rock`, which saves the level, reads its capacity and rate and
 * restarts production. `SetPot` keeps the label and the saved amount in step with `timer` and
 * `in_flight_`. When the player walks in, `LoadCoinMethod` moves the pot to `in_flight_` and sends
 * it off as flying pieces, and the saved amount drops once the last piece has arrived.
 */
#include "game/buildings/mines/BuildingMine.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/canvas/text3d.h"
#include "engine/scene/frame.h"
#include "game/core/time/TimeTool.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/SavedLevel.h"
#include "game/data/mining/GiantRockDataManager.h"
#include "game/data/mining/MiningMachineDataManager.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/drops/ObjPool.h"
#include "game/mining/rocks/RockToMove.h"
#include "game/panels/buildings/UIMiningMachine.h"
#include "game/panels/traders/UIPetMysterious.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(BuildingMine);

namespace {

constexpr char pour_name[] = "自动采矿机";
constexpr char full_state[] = "mineMax", working_state[] = "mineMin";
constexpr int unpaid_absence_seconds = 60;
constexpr int fast_ticks_a_minute = 600;
constexpr float launch_gap_seconds = 0.05f;
constexpr float scatter = 2, second_hop = 0.3f;
constexpr int long_label_from = 1000;

const GameInTheOre::Route route{pour_name, [](Amount ore) { GameInTheOre::Instance->mBuildingMine->On_Mine(ore); }};

SitePlan PlanOf(const char* id, const char* level_key, Vec3 zone_center, Vec3 zone_size) {
    return {
        .model_field = "Mine",
        .pour_name = pour_name,
        .cost_id = id,
        .cost_key = "Mine_Num",
        .built_key = level_key,
        .popup = id,
        .holds_player = true,
        .build_id = AnalyticBuildID::挖矿机,  // For both kinds.
        .guide_step = 3,
        .zone = {.center = zone_center, .size = zone_size, .blink = BuiltZone::Blink::solid},
        .rise = {},
    };
}

}  // namespace

const SitePlan& BuildingMine::Plan() const {
    static const SitePlan machine = PlanOf("mine1", "GMineRock", {0.13f, 0, -1.05f}, {2.22f, 1.9f, 2.95f});
    static const SitePlan giant_rock = PlanOf("mine2", "MineRock", {-0.07f, 0, -2.04f}, {2, 1.9f, 0.92f});
    return GMin ? machine : giant_rock;
}

void BuildingMine::describe(Fields& fields) {
    OreSite::describe(fields);
    fields("GMin", GMin);
    fields.required("m_Rocktext", m_Rocktext);
    fields("SpecialEffects", SpecialEffects);
    fields.required("EffMine", EffMine);
    fields.required("MineAnimator", MineAnimator);
    fields.required("materials", materials);
    fields.required("Pos_drop_out", Pos_drop_out);
}

std::string BuildingMine::GetKey() const {
    // The plan's built key also holds the level, so a level above 0 means built.
    return Key(Plan().built_key);
}

int BuildingMine::LV() const {
    const auto& levels =
        GMin ? MiningMachineDataManager::Instance().MiningArray : GiantRockDataManager::Instance().MiningArray;
    return LevelWithin(SavedInt(GetKey()), 0, levels.size());
}

SavedAmount BuildingMine::Rock_Num() const {
    return SavedAmount(WorldKey("MineRock_Num"));
}

SavedTime BuildingMine::Rock_Num_time() const {
    return SavedTime(PlacedKey("MineRock_Num_time"));
}

// Setting up and building.

void BuildingMine::Init() {
    Instance = this;
    OreSite::Init();
    ReportLevel();
}

void BuildingMine::LayOutBuilt() {
    OreSite::LayOutBuilt();
    if (SpecialEffects) SpecialEffects->set_active(true);
    // Capacity and rate come first, as `OnHad` needs both. The pot is loaded before anything calls
    // `SetPot`, which would overwrite the saved amount. Ore that was in flight at the last quit
    // returns here: 40 in the pot and 100 in flight were saved as 140.
    ReadLevel();
    timer = Rock_Num().Get();
    OnHad();
    Onrock_TimeFloat();
}

void BuildingMine::StartPouring() {
    // Registered first, because the pouring route hands its ore to the mine that the backpack
    // holds.
    GameInTheOre::Instance->OnmBuildingMine(this);
    OreSite::StartPouring();
}

Routine BuildingMine::FinishBuild() {
    if (GMin && Global::Float("mineRockCount") == 1) SetPot(Max_Rock);
    if (SpecialEffects) SpecialEffects->set_active(true);
    return OreSite::FinishBuild();
}

// Levels.

void BuildingMine::OnStart_Rock(int lv) {
    // Compared before the new level is saved, since `LV` reads the saved one.
    if (lv > LV()) {
        AnalyticDataHelper::SetBuildLv(GMin ? AnalyticBuildID::挖矿机 : AnalyticBuildID::老矿场, lv, TileIsland());
    }
    SavedInt(GetKey()).Set(lv);
    if (GMin) MiningMachineDataManager::SetMiningMachineData_LV(true);
    ReadLevel();
    ReportLevel();
    if (lv > 1) {
        EffMine->replay();
        MineAnimator->play(working_state);
    }
    Onrock_TimeFloat();
    // Gives a newly built mine a time from which `OnHad` can count.
    OnSave();
}

void BuildingMine::ReadLevel() {
    const auto read = [this](const auto& levels) {
        Max_Rock = levels.MiningMachine_MaxzRock(LV());
        rock_count = levels.MiningMachine_Count(LV()).to_float();
    };
    GMin ? read(MiningMachineDataManager::Instance()) : read(GiantRockDataManager::Instance());
    ontext();
}

void BuildingMine::ReportLevel() {
    if (!GMin) return;
    UIPetMysterious::I().MineLv(LV());
    UIOre::I().OnBuildingMine(this);
}

void BuildingMine::ontext() {
    m_Rocktext->object().set_local_position({Max_Rock < long_label_from ? -0.43f : -0.55f, 0.15f, -0.09f});
}

// Production.

BuildingMine::Tick BuildingMine::TickOf(float ore_a_minute) {
    // Below 60 a minute, ore comes singly at longer intervals, rounded to the millisecond: 45 a
    // minute gives 1 every 1.333 seconds.
    if (ore_a_minute < TimeTool::MINUTE) {
        const double period = TimeTool::MINUTE / ore_a_minute;  // Endless at a rate of 0.
        return {static_cast<float>(std::nearbyint(period * 1000) / 1000), 1};
    }
    const Amount rate = Amount::from_float(ore_a_minute);
    // Faster rates raise the ore instead: 120 a minute gives 2 each second. From 600 on there are
    // ten ticks a second, so 1200 gives 2 every 0.1 seconds.
    if (rate < fast_ticks_a_minute) return {1, rate / TimeTool::MINUTE};
    return {0.1f, rate / fast_ticks_a_minute};
}

void BuildingMine::Onrock_TimeFloat() {
    tick_ = TickOf(rock_count);
    Rock_bool = true;
    SetPot(timer);
}

void BuildingMine::update() {
    if (!Rock_bool) return;
    // At most one tick is paid per frame and the rest of the time is kept: with ticks of 0.1
    // seconds, a frame of 0.25 leaves 0.15 for the next frames.
    intds += delta_time();
    if (intds < tick_.seconds) return;
    intds -= tick_.seconds;
    SetPot(timer + tick_.ore);
    OnSave();  // Or a killed game would count this time as an absence too.
    // The pot must exceed its capacity before production stops: at 100 with ticks of 1 it stops at
    // 101, while the label still shows 100.
    if (timer <= Max_Rock) return;
    MineAnimator->play(full_state);
    Rock_bool = false;
}

void BuildingMine::SetPot(Amount ore) {
    timer = ore;
    Rock_Num().Set(timer + in_flight_);
    m_Rocktext->set_text(UIOre::OnValue(std::min(timer, Max_Rock)) + "/" + UIOre::OnValue(Max_Rock));
}

void BuildingMine::OnHad() {
    const Amount away = Amount(TimeTool::ClientUTCNowSeconds()) - Rock_Num_time().Get();
    if (away <= unpaid_absence_seconds) return;
    // At 30 a minute, 600 seconds away add 300, cut to the capacity below. A clock that was set
    // back gives a negative absence, which the check above turns away.
    const Amount sum = timer + away.scaled(rock_count / TimeTool::MINUTE);
    SetPot(std::min(sum, Max_Rock));
    if (sum > Max_Rock) MineAnimator->play(full_state);
    OnSave();
}

void BuildingMine::OnSave() {
    Rock_Num_time().Set(TimeTool::ClientUTCNowSeconds());
}

void BuildingMine::on_pause(bool paused) {
    OreSite::on_pause(paused);
    if (!paused && Instance == this && Mine_lv()) OnHad();
}

// The zone.

void BuildingMine::EnterBuilt() {
    // A second flight would overwrite `in_flight_`, so ore dug meanwhile waits for an entry after
    // the first has landed.
    if (!show_newhead && timer > 0 && in_flight_ == 0) start_routine(LoadCoinMethod());
    OreSite::EnterBuilt();
}

Routine BuildingMine::LoadCoinMethod() {
    // Set before the pot is emptied, so that the saved total stays the same: 100 in the pot
    // becomes 0 plus 100 in flight.
    in_flight_ = timer;
    SetPot(0);
    MineAnimator->play(working_state);
    Rock_bool = true;

    Ref<RockToMove> piece;
    for (int i = 0; i < RockToMove::burst_size; ++i) {
        if (piece) co_await seconds(launch_gap_seconds);
        const Vec3 from = object().position();
        const Vec3 bounce = Pos_drop_out->position() + Vec3{platform::random::range(-scatter, scatter), 0,
                                                            platform::random::range(-scatter, scatter)};
        piece = ObjPool::Instance().Get(from, materials)->add<RockToMove>();
        piece->onStart(in_flight_, i, from, bounce, bounce + Vec3(second_hop, 0, second_hop));
    }
    // After the loop `piece` is the last one launched, and its arrival settles the whole load.
    // This needs a `burst_size` of at least 1.
    piece->arrived.connect(this, [this] {
        in_flight_ = 0;
        SetPot(timer);
    });
}

void BuildingMine::OnSow(const Ref<BuildingMine>& mine) {
    UIMiningMachine::I().OnBuildingMine(mine);
    UIMiningMachine::I().Show();
}

void BuildingMine::HidePanel() {
    UIMiningMachine::I().Hide();
}

}  // namespace game
