/*
 * Runs one island's mine from building site to working store. `Init` loads the saved level first,
 * because the capacity and the pay for time away come from its row, and `OnSetActive` opens a
 * built mine and makes its crew once. The store lives in saved data, not in a field: deliveries,
 * minutes away and the player's collecting go through `SetBuildingNewines_Num`, which cuts to the
 * capacity and refreshes the label. Ore on its way to the player stays in the store, counted by
 * `in_flight_`, until it has arrived. A lair's mine skips payment and pile, but rises through the
 * same `MoveToPosition`.
 */
#include "game/buildings/mines/BuildingNewines.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/canvas/text3d.h"
#include "engine/scene/frame.h"
#include "engine/scene/messages.h"
#include "game/core/Const.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/core/input/InputManager.h"
#include "game/core/time/TimeTool.h"
#include "game/data/DataManager.h"
#include "game/data/World.h"
#include "game/data/battle/MonsterLandDataManager.h"
#include "game/data/mining/NewinesDataManager.h"
#include "game/data/world/BuildingsDataManager.h"
#include "game/data/world/WorldDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/miners/Miner.h"
#include "game/mining/miners/MinerGameInTheOre.h"
#include "game/mining/miners/MinerManger.h"
#include "game/mining/miners/OreBurst.h"
#include "game/mining/rocks/BuildingRock.h"
#include "game/mining/rocks/BuildingRockflush.h"
#include "game/mining/rocks/RoadTidalWave.h"
#include "game/panels/buildings/UIMinerTips.h"
#include "game/panels/buildings/UINewines.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "game/world/guide/RoadBuildings.h"
#include "game/world/guide/RoadNewHandTwo.h"
#include "game/world/map/CreateMap.h"
#include "game/world/map/MapPoint.h"

namespace game {

REGISTER_COMPONENT(BuildingNewines);

namespace {

constexpr char store_key[] = "BuildingNewinesKonf_Num";
constexpr char time_key[] = "BuildingNewines_time";
constexpr char converted_tile[] = "battle";  // The name of the tile that a lair gives its mine.

constexpr int home_island = 1;
constexpr int cheap_island = 2, cheap_cost = 650;  // In one cohort's first world.
constexpr int raid_starting_row = 2;               // Of "monster_land", in another cohort.

constexpr std::int64_t earliest_time = 100, minute = 60;
constexpr float unload_interval_seconds = 0.3f;
constexpr float dust_seconds = 0.2f, pile_shrink_seconds = 0.8f, settle_seconds = 0.3f;

constexpr int long_capacity = 1000;
const Vec3 short_label_place{0.098f, 0.15f, -0.09f}, long_label_place{0.274f, 0.15f, -0.09f};

const SitePlan plan{
    .model_field = "Newines",
    .pour_name = "特殊矿场",
    .cost_id = "newmines",
    .cost_key = "newines_Numbe",
    .built_key = "newinesbool",
    .popup = "mine2",
    .build_id = AnalyticBuildID::新矿场,
};

const GameInTheOre::Route route{plan.pour_name, [](Amount ore) {
                                    if (const auto& mine = GameInTheOre::Instance->buildingNewines)
                                        mine->On_Mysterious(ore);
                                }};

}  // namespace

void BuildingNewines::describe(Fields& fields) {
    OreSite::describe(fields);
    fields.required("碰撞", 碰撞);
    fields.required("击杀进度", 击杀进度);
    fields.required("已有数量", 已有数量);
    fields.required("升级特效", 升级特效);
    fields.required("中心点", 中心点);
    fields.required("触发碰撞", 触发碰撞);
    fields.required("Pos_drop_out", Pos_drop_out);
    fields.required("MyEff", MyEff);
    fields.required("ground_level", ground_level);
    fields("感叹号", 感叹号);
    fields("MineAnimator", MineAnimator);
    fields("materials", materials);
}

const SitePlan& BuildingNewines::Plan() const {
    return plan;
}

std::string BuildingNewines::Key(std::string_view prefix) const {
    return IslandKey(WorldKey(prefix));
}

std::string BuildingNewines::IslandKey(std::string_view prefix) const {
    // Island 2 turns "BuildingNewinesKonf_Num" into "BuildingNewinesKonf_Num2"; `Key` puts the
    // world into the prefix first.
    return fmt::format("{}{}", prefix, Island());
}

const MonsterLandData& BuildingNewines::OnShowMonster() const {
    return MonsterLandDataManager::Instance().mMapGroups[Island()];
}

bool BuildingNewines::IsFirstMine() const {
    return world == World::first && Island() == home_island;
}

// Setting up.

void BuildingNewines::Init() {
    const Vec3 place = object().position();
    object().set_position({place.x, ground_level, place.z});  // A lair leaves its mine sunk into the ground.
    // Decided before the base sets up, because `SeedCost`, `LayOutUnbuilt` and `StartPouring` read
    // it.
    是否是改造过来 = !IsBuilt() && mapPoint->MapNumber == converted_tile;

    // Sets the saved level again, which reports no rise but loads the row. `AddTimeAway` below
    // needs its rate and capacity.
    OnStart_Rock(LV());
    WatchBuiltZone();
    OreSite::Init();
    AddTimeAway();
    // Must come before `OnSetActive`, whose miners have their places in the zone found here.
    设置触发碰撞();
    OnSetActive();
}

void BuildingNewines::SeedCost() {
    // A site that is partly paid keeps what is left, and a lair's mine is given no cost.
    if (IsBuilt() || 是否是改造过来 || Remaining() > 0) return;
    const bool cheap = DataManager::OtherChannel() == Const::theim && world == World::first && Island() == cheap_island;
    cheap ? SetRemaining(cheap_cost) : OreSite::SeedCost();
}

void BuildingNewines::LayOutBuilt() {
    Rock->set_active(false);
    model->set_active(true);
    model->set_local_scale(1);
    Circle->set_active(true);
    碰撞->set_active(true);
    // The game may have been closed during the rise, before the chain of sites had heard of it.
    if (IsFirstMine() || world != World::first) MarkSiteBuilt();
}

void BuildingNewines::LayOutUnbuilt() {
    OreSite::LayOutUnbuilt();
    Rock->set_active(!是否是改造过来);
    碰撞->set_active(false);
}

void BuildingNewines::设置触发碰撞() {
    // The map hosts these routines, because a site that is not yet on offer is switched off.
    CreateMap::Instance->start_routine(object().get_or_add<BuildingRockflush>()->Init(Island()));
    矿工商人父节点 = 触发碰撞->at(fmt::format("{}_{}", world, Island()));
    for (const Ref<Object>& zone : 触发碰撞->children()) zone->set_active(zone == 矿工商人父节点);
    WatchIsland();
}

void BuildingNewines::OnSetActive() {
    已有数量->set_active(IsBuilt());
    if (!IsBuilt()) return;
    OnPlayerAnm();
    NewinesDataManager::Instance().矿场(*this);
    // Keeps a second call from making a second crew.
    if (minerManger) return;
    minerManger = object().add<MinerManger>();
    CreateMap::Instance->start_routine(minerManger->Init(*this));
    CreateMap::Instance->start_routine(生成矿工商人());
}

Routine BuildingNewines::生成矿工商人() {
    co_await next_frame();
    for (int i = 0; i < tableNewinesData->MinerSlots(); ++i) {
        // A frame between miners spreads the work. With 4 places and 2 hired, miners 0 and 1 are
        // made as hired, and 2 and 3 wait.
        co_await next_frame();
        CreateMap::Instance->start_routine(minerManger->CreateMiner(i, i < MinerCount()));
    }
}

void BuildingNewines::OnSave() {
    if (IsBuilt()) SavedTime(IslandKey(time_key)).Set(TimeTool::ClientUTCNowSeconds());
}

void BuildingNewines::on_pause(bool paused) {
    OreSite::on_pause(paused);
    // Without a row, neither the rate nor the capacity is known yet.
    if (!paused && tableNewinesData) AddTimeAway();
}

void BuildingNewines::on_destroy() {
    OreSite::on_destroy();
    // If the site goes during the rise, `FinishBuild` cannot give the controls back, so it is done
    // here.
    if (holds_player_ && !is_shutting_down()) HoldPlayer(false);
}

// The zones.

void BuildingNewines::StartPouring() {
    if (是否是改造过来) return;
    // Registered before the pouring starts, since the route looks up the mine when a batch
    // arrives.
    GameInTheOre::Instance->OnmBuildingNewine(*this);
    OreSite::StartPouring();
}

void BuildingNewines::WatchBuiltZone() {
    const auto enter = [this] {
        OnStart();
        newPneg = true;
        ShowPanel();
    };
    RTEvent::OnPlayer(碰撞, this, enter, [this] {
        if (std::exchange(newPneg, false)) UINewines::I().Hide();
    });

    RTEvent::OnTrigger(碰撞, this, [this](RTEvent::EventType type, Collider& other) {
        const auto miner = std::dynamic_pointer_cast<Miner>(MonsterObj::Of(other.object()));
        if (!miner) return;
        // A miner unloads on arrival. If he could not, as with a full store, he tries again every
        // 0.3 seconds while he stands here, until `isFlushOver` is set.
        if (type == RTEvent::EventType::TriggerEnter) FlushOrc(*miner);
        if (type != RTEvent::EventType::TriggerStay || miner->isFlushOver || game_time() < miner->timeend) return;
        miner->timeend = game_time() + unload_interval_seconds;
        FlushOrc(*miner);
    });
}

void BuildingNewines::WatchIsland() {
    const auto arrive = [this] { Player::Instance->landID = RoadTidalWave::island = Island(); };
    RTEvent::OnPlayer(矿工商人父节点, this, arrive, [this] {
        Player::Instance->landID = -1;
        messages::send("leaveLand", &OnShowMonster(), this);
    });
}

void BuildingNewines::ShowPanel() {
    UINewines::I().OnNew(*this, Island());
}

// The build.

void BuildingNewines::CreateChanger(bool just_converted) {
    SetRemaining(0);
    // Saved before the rise, so that closing the game midway leaves a built mine for the next
    // start.
    SaveBuilt();
    if (!just_converted) {
        HoldPlayer(false);
        return LayOutBuilt();
    }
    // Makes `LayOutUnbuilt` hide the pile and `MoveToPosition` skip clearing it; `FinishBuild`
    // takes it back.
    是否是改造过来 = true;
    LayOutUnbuilt();
    start_routine(MoveToPosition());
}

void BuildingNewines::HoldPlayer(bool hold) {
    holds_player_ = hold;
    InputManager::Instance().isInputEnable = !hold;
}

Routine BuildingNewines::MoveToPosition() {
    if (!isBattle) HoldPlayer(true);
    if (RoadNewHandTwo::Instance) RoadNewHandTwo::Instance->关闭索引(false);
    ClearPlot();
    if (!是否是改造过来) co_await ClearPile();
    co_await RaiseModel();
    co_await FinishBuild();
}

Routine BuildingNewines::ClearPile() {
    m_text_obj->set_active(false);
    MyEff->set_active(true);
    co_await seconds(dust_seconds);
    // Both shrink together and the wait is as long as the tweens, so the dust has shrunk away
    // before it is switched off, one second after it appeared.
    tween::scale(Rock, 0, pile_shrink_seconds);
    tween::scale(MyEff, 0, pile_shrink_seconds);
    co_await seconds(pile_shrink_seconds);
    MyEff->set_active(false);
}

Routine BuildingNewines::FinishBuild() {
    Circle->set_active(true);
    是否是改造过来 = false;
    HoldPlayer(false);
    if (IsFirstMine()) {
        // The lesson comes first: the zone is switched on when the announcement calls back, while
        // other mines open theirs at once.
        Announce([self = Ref<BuildingNewines>(this)] {
            self->ShowPanel();
            UINewines::I().判断是否打开(self->newPneg);
            self->碰撞->set_active(true);
        });
    } else {
        const Ref<RoadBuildings> site = object().require<RoadBuildings>();
        site->OnVfo(true);
        site->OnSend();
        碰撞->set_active(true);
    }
    co_await seconds(settle_seconds);

    OnSetActive();
    if (OnShowMonster().id == raid_starting_row && DataManager::OtherChannel() == Const::buildold)
        BuildingsDataManager::Instance().OnBool("HomeMonster", true);
    ReportFirstBuild();
}

// The level.

int BuildingNewines::LV() const {
    return NewinesDataManager::Instance().SavedLevel(Island());
}

void BuildingNewines::SetLV(int lv) const {
    // Must precede the save, after which `LV` returns the new level and no rise could be seen.
    if (lv > LV()) AnalyticDataHelper::SetBuildLv(AnalyticBuildID::新矿场, lv, Island());
    NewinesDataManager::SaveLevel(Island(), lv);
}

void BuildingNewines::OnStart_Rock(int lv) {
    SetLV(lv);
    OnUp();
    ontext();
}

void BuildingNewines::OnUp() {
    // Reads the level back from the save, so `SetLV` has to come first. A level that the table
    // lacks for this island throws.
    tableNewinesData = NewinesDataManager::Instance().GetData(LV(), Island());
    if (!tableNewinesData) throw std::out_of_range(fmt::format("island {} has no mine of level {}", Island(), LV()));
    Max_Rock = WorldDataManager::Revenue(tableNewinesData->capacitylong);
    rock = WorldDataManager::Revenue(tableNewinesData->newminesRock);
    升级特效->replay();
    if (levelUpAction) levelUpAction();
    ShowStore();
}

void BuildingNewines::ontext() {
    击杀进度->object().set_local_position(Max_Rock < long_capacity ? short_label_place : long_label_place);
}

void BuildingNewines::武器感叹(bool b) {
    if (感叹号 && IsBuilt()) 感叹号->set_active(b);
}

// The store.

Amount BuildingNewines::BuildingNewines_Num() const {
    return SavedAmount(IslandKey(store_key)).Get();
}

void BuildingNewines::SetBuildingNewines_Num(Amount ore) {
    // What exceeds the capacity is lost: 480 in a store of 500 plus a delivery of 50 gives 500.
    SavedAmount(IslandKey(store_key)).Set(std::min(ore, Max_Rock));
    ShowStore();
}

void BuildingNewines::ShowStore() {
    // Ore in flight is left out here but still counts in `isMax`: with 500 of 500 on its way the
    // label shows 0, yet miners cannot unload.
    击杀进度->set_text(UIOre::OnValue(BuildingNewines_Num() - in_flight_) + "/" + UIOre::OnValue(Max_Rock));
    OnPlayerAnm();
}

void BuildingNewines::OnPlayerAnm() {
    const char* state = isMax() ? "mineMax" : "mineMin";
    // Skipped when the state is already playing, since this runs at each change of the store and
    // would restart the animation.
    if (MineAnimator && !MineAnimator->is_in(state)) MineAnimator->play(state);
}

void BuildingNewines::AddTimeAway() {
    const std::int64_t left_at = SavedTime(IslandKey(time_key)).Get();
    const std::int64_t away = TimeTool::ClientUTCNowSeconds() - left_at;
    // Skips a mine without a noted time, and absences of a minute or less, which include a clock
    // that was set back.
    if (!IsBuilt() || left_at <= earliest_time || away <= minute) return;
    // Only whole minutes pay: 150 seconds at a rate of 5 add 10, and the other 30 seconds are
    // dropped as the time is noted anew.
    SetBuildingNewines_Num(BuildingNewines_Num() + rock * (away / minute));
    OnSave();  // So that these minutes are never paid again.
}

void BuildingNewines::OnStart() {
    // One flight at a time, as `in_flight_` holds a single amount.
    if (BuildingNewines_Num() > 0 && in_flight_ == 0) start_routine(LoadCoinMethod());
}

// The ore stays in the saved store until the player has it, so closing the game meanwhile loses none. Only what has
// flown is then taken out: a miner may have delivered more.
Routine BuildingNewines::LoadCoinMethod() {
    in_flight_ = BuildingNewines_Num();
    ShowStore();
    OreBurstPlan burst{.ore = in_flight_, .from = model, .over = Pos_drop_out, .material = materials};
    // With 300 in flight and 40 delivered meanwhile, the store goes from 340 to 40. `in_flight_`
    // is zeroed before the label is refreshed, so the label shows 40 too.
    burst.credited = [this] { SetBuildingNewines_Num(BuildingNewines_Num() - std::exchange(in_flight_, 0)); };
    co_await OreBurst(burst);
}

void BuildingNewines::FlushOrc(Miner& miner) {
    // Cleared even when the miner is then turned away.
    if (miner.buildingRock) miner.buildingRock->Rock_isFinding = false;
    // A miner who is not yet full may unload only when his level differs from the mine's, as after
    // an upgrade.
    if (isMax() || (!miner.GetIsFull() && miner.NewinsLevel == LV())) return;

    // A load of 50 with room for 30 delivers 30. The store is not raised here but in
    // `OnRockMiner`.
    const Amount delivered = std::min(miner.GetOrc(), Max_Rock - BuildingNewines_Num());
    if (delivered > 0) miner.矿石(Pos_drop_out, 中心点, delivered, *this);
    miner.ReciveOrc(delivered);
    miner.minerGameInTheOre->OnTotalOre_Num(0);
    miner.isFlushOver = true;
}

void BuildingNewines::OnRockMiner(Amount roc) {
    SetBuildingNewines_Num(BuildingNewines_Num() + roc);
}

// Hiring.

int BuildingNewines::MinerCount() const {
    return OnShowMonster().MinerCount();
}

bool BuildingNewines::PayForMiner() {
    const int hired = MinerCount();
    // Places are checked before the gems are taken, so a full crew costs nothing, and the count
    // goes up only after the payment went through.
    if (hired >= tableNewinesData->MinerSlots()) return false;
    if (!UIOre::I().OnTotalGemstone(-tableNewinesData->MinerPrice(hired))) return false;

    OnShowMonster().SetMinerCount(hired + 1);
    AnalyticDataHelper::Set_CommonType(
        Event_DataType::Hire, AnalyticDataHelper::WithProgress({{"workers_num", hired + 1}, {"island_id", Island()}}));
    NewinesDataManager::Instance().矿场数量();
    return true;
}

// A miner who is hired before the crew has been made starts by the count.
void BuildingNewines::CreateMiner() {
    // Takes the first miner still locked and stops there. Before the crew exists the loop does not
    // run, and with nobody waiting the tip is left as it is.
    for (int i = 0; minerManger && i < minerManger->Count(); ++i) {
        Miner& miner = minerManger->GetUnlockMiner(i);
        if (miner.IsUnlock()) continue;
        miner.SetBehaviorTree(true);
        return UIMinerTips::I().Hide();
    }
}

}  // namespace game
