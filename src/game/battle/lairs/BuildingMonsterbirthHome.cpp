/*
 * Runs an island's lair through three saved states: held by monsters, taken, and converted into a
 * mine. Init picks the state: a converted lair is replaced at once, a taken one only offers the
 * conversion, and a held one spawns its patrollers. The last death marks the island as taken and
 * starts the celebration, after which the offer can lead to CreateChanger. The row in tableData
 * carries the state, so it is changed before the routines that show the change.
 */
#include "game/battle/lairs/BuildingMonsterbirthHome.h"

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/base/text.h"
#include "engine/canvas/text.h"
#include "engine/navigation/steering.h"
#include "engine/scene/messages.h"
#include "game/battle/actors/Monster.h"
#include "game/buildings/mines/BuildingNewines.h"
#include "game/core/Const.h"
#include "game/core/behaviours/IsRendering.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/core/input/InputManager.h"
#include "game/core/scenes/BaseScene.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/Saved.h"
#include "game/data/battle/MonsterLandDataManager.h"
#include "game/data/mining/NewinesDataManager.h"
#include "game/data/world/BuildingsDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/rocks/BuildingRockflush.h"
#include "game/mining/rocks/RoadTidalWave.h"
#include "game/panels/battle/UIMonsterbirthHome.h"
#include "game/panels/battle/UMonsterNewines.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/screens/UIWarn.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/guide/RoadNewHandTwo.h"
#include "game/world/map/MapPoint.h"
#include "platform/random.h"

namespace game {

REGISTER_COMPONENT(BuildingMonsterbirthHome);

namespace {

constexpr int islands_per_second_of_wait = 10;  // Later islands fill more slowly, which spreads a world's loading.
constexpr float view_check_seconds = 0.1f, view_check_delay_seconds = 5;
constexpr float cheer_seconds = 2;
constexpr float focus_seconds = 2.5f, focus_blend_seconds = 2;
constexpr float shrink_seconds = 0.8f;
constexpr float mine_height = 1.22f;

/// Out of view a patroller costs nothing.
void RestWhileUnseen(Monster& monster) {
    const Ref<IsRendering> watcher = monster.gameObj->add<IsRendering>();
    watcher->SetParam(monster.modelObj, {}, view_check_seconds, view_check_delay_seconds);
    watcher->onEvent.connect(monster, [&monster](IsRendering&, IsRendering::EventType type) {
        monster.modelObj->set_active(type == IsRendering::EventType::OnBecameVisible && !monster.isDead());
    });
}

}  // namespace

void BuildingMonsterbirthHome::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("出生点", 出生点);
    fields.required("碰撞盒", 碰撞盒);
    fields.required("有怪物", 有怪物);
    fields.required("击杀完成", 击杀完成);
    fields.required("击杀进度", 击杀进度);
    fields.required("触发碰撞", 触发碰撞);
}

// The level is stored by island rather than in the lair, so it survives the lair's destruction.
int BuildingMonsterbirthHome::LV() const {
    return NewinesDataManager::Instance().SavedLevel(TileIsland());
}

void BuildingMonsterbirthHome::SetLV(int value) const {
    NewinesDataManager::SaveLevel(TileIsland(), value);
}

int BuildingMonsterbirthHome::MinerCount() const {
    return tableData->MinerCount();
}

void BuildingMonsterbirthHome::Init() {
    tableData = &MonsterLandDataManager::Instance().mMapGroups[TileIsland()];
    // A converted lair needs no zones, monsters or death handler, since it is destroyed within
    // this call.
    if (tableData->IsChange()) return CreateChanger();

    RTEvent::OnPlayer(
        碰撞盒, this, [this] { OfferConversion(); }, [] { UMonsterNewines::I().Hide(); });
    start_routine(object().get_or_add<BuildingRockflush>()->Init(tableData->landId));
    // Must come before SpawnMonsters, which takes its patrol points from the zone chosen here.
    WatchIsland();
    MonsterObj::OnAnyDeath(this, [this](MonsterObj& dead) { RemoveMonster(dead); });
    if (!tableData->IsUnLock()) start_routine(SpawnMonsters());
    RefreshData();
}

void BuildingMonsterbirthHome::on_destroy() {
    BuildingObj::on_destroy();
    // The flag is static and outlives the lair; destroyed in mid-cheer, the lair would otherwise
    // leave it set.
    if (is_cheering_) UIMonsterbirthHome::SetCheering(false);
}

// The island.

void BuildingMonsterbirthHome::WatchIsland() {
    // The name joins world and island: world 2 and island 13 look up "2_13". The zones of other
    // islands are switched off.
    当前触发碰撞 = 触发碰撞->at(fmt::format("{}_{}", world, tableData->landId));
    for (const Ref<Object>& zone : 触发碰撞->children()) zone->set_active(zone == 当前触发碰撞);
    RTEvent::OnPlayer(
        当前触发碰撞, this, [this] { EnterIsland(); }, [this] { LeaveIsland(); });
}

void BuildingMonsterbirthHome::EnterIsland() {
    Player::Instance->landID = RoadTidalWave::island = tableData->landId;
    for (const auto& monster : monsters) monster->modelObj->set_active(true);
    // The island number above is recorded even for a taken island; only the fight's report and
    // warning are skipped.
    if (tableData->IsUnLock()) return;
    Report(Event_DataType::homefight_in);
    UIWarn::I().OnShow(true);
    BuildingsDataManager::SetIsland_in(1);
}

void BuildingMonsterbirthHome::LeaveIsland() {
    // If zones touch, the player may enter island 5 before leaving island 4. The number is then 5
    // already and must not be cleared.
    if (Player::Instance->landID == tableData->landId) Player::Instance->landID = -1;
    messages::send("RoadBuildingsShow");
    messages::send("leaveLand", tableData, this);
    for (const auto& monster : monsters) {
        // Monsters still in view stay visible; their watcher hides them once they leave it.
        if (!monster->gameObj->require<IsRendering>()->IsInView()) monster->modelObj->set_active(false);
    }
}

void BuildingMonsterbirthHome::Report(Event_DataType event) const {
    AnalyticDataHelper::Set_CommonType(event, AnalyticDataHelper::WithProgress({{"island_id", tableData->landId}}));
}

// The monsters.

Routine BuildingMonsterbirthHome::SpawnMonsters() {
    const std::vector<std::string> listed = split(tableData->monster, ',');
    // A list of "3;5,4;6" means kind 3 at level 5 and kind 4 at level 6, so both counts start at
    // 2. They are set before the first wait so that an early kill is not taken for the last.
    still_to_come_ = monsterCout = static_cast<int>(listed.size());
    for (const std::string& item : listed) {
        const std::vector<std::string> kind_and_level = split(item, ';');
        // The division is between integers: island 7 waits 0 seconds before each monster, island
        // 25 waits 2.
        co_await seconds(static_cast<float>(tableData->landId / islands_per_second_of_wait));
        monsters.push_back(SpawnPatroller(parse_int(kind_and_level.at(0)), parse_int(kind_and_level.at(1))));
        --still_to_come_;
        RefreshData();
    }
}

std::shared_ptr<Monster> BuildingMonsterbirthHome::SpawnPatroller(int kind, int level) {
    const auto monster = std::make_shared<Monster>();
    monster->CreateLand(kind, level, 出生点->position());
    monster->landID = tableData->landId;
    RestWhileUnseen(*monster);

    // Patrol, added next, is to steer the model, so the setter must not give it destinations too.
    monster->modelObj->require<DestinationSetter>()->set_enabled(false);
    const Ref<Patrol> patrol = monster->modelObj->add<Patrol>();
    patrol->delay = static_cast<float>(tableData->stopTime);
    patrol->points = ShuffledPatrolPoints();
    monster->SetPactrolMoveSpeed(true);
    return monster;
}

std::vector<Ref<Object>> BuildingMonsterbirthHome::ShuffledPatrolPoints() const {
    const int count = 当前触发碰撞->child_count();
    // Shuffles the zone's real children in place, so each patroller gets the same points in a
    // newly mixed order. A zone without children yields an empty route.
    for (int i = 0; i < count; ++i) 当前触发碰撞->child(i)->set_sibling_index(platform::random::range(0, count - 1));
    return 当前触发碰撞->children();
}

void BuildingMonsterbirthHome::RemoveMonster(MonsterObj& dead) {
    // The player's death comes through the same event. It counts as a defeat only at the lair of
    // the island he died on, and only while that island is not taken.
    if (dead.isPlayer && dead.landID == tableData->landId && !tableData->IsUnLock())
        return Report(Event_DataType::homefight_F);
    if (std::erase_if(monsters, [&](const auto& monster) { return monster.get() == &dead; }) == 0) return;
    // An empty list is not enough: with three listed and the first killed before the second
    // appears, two are still to come and the fight goes on.
    if (monsters.empty() && still_to_come_ == 0) {
        tableData->SetIsUnLock(true);
        start_routine(Celebrate());
    }
    RefreshData();
}

void BuildingMonsterbirthHome::RefreshData() {
    const bool taken = tableData->IsUnLock();
    击杀完成->set_active(taken);
    有怪物->set_active(!taken);
    // The conversion can be offered only on a taken island, so its zone follows the same state.
    SetBox(taken);
    击杀进度->set_text(fmt::format("{}/{}", monsters.size(), monsterCout));
}

Routine BuildingMonsterbirthHome::Celebrate() {
    Report(Event_DataType::homefight_V);
    UIMonsterbirthHome::SetCheering(true);
    // Blocks the offer during the cheer and tells on_destroy that the static flag needs clearing.
    is_cheering_ = true;
    co_await seconds(cheer_seconds);
    is_cheering_ = false;
    // The panel receives the island number less one, so island 1 is passed as 0.
    UIMonsterbirthHome::I().OnIm(tableData->landId - 1, this);
}

// The conversion.

void BuildingMonsterbirthHome::SetCamera() {
    // A second call during a look drops the old timer, so the full 2.5 seconds start again.
    Timer::Cancel(Event);
    CameraManager::Instance->SwithCamera(CameraType::新手引导镜头, true, object(), focus_blend_seconds);
    Event = Timer::After(focus_seconds, this, [this] { EndFocus(); });
}

void BuildingMonsterbirthHome::EndFocus() {
    // OfferConversion reads Event as a sign that the camera is busy, so it must be let go here
    // even when the look is cut short.
    Timer::Cancel(Event);
    CameraManager::Instance->SwithCamera(CameraType::新手引导镜头, false, object(), focus_blend_seconds);
}

void BuildingMonsterbirthHome::OfferConversion() {
    const bool is_busy = Event || is_cheering_;
    if (!is_busy && !tableData->IsChange()) UMonsterNewines::I().OnNew(this, parse_amount(tableData->cost));
}

void BuildingMonsterbirthHome::CreateChanger() {
    // A mine already placed means that the change is under way; a repeated call would put a second
    // one there.
    if (mapItem) return;
    // The timer that returns the camera belongs to this lair, which is about to be destroyed, so
    // the look ends now.
    if (Event) EndFocus();
    PlaceMine();
    // Reached from Init for a lair converted earlier: the mine takes over without the animation.
    if (tableData->IsChange()) return HandOverToMine(false);
    tableData->SetIsChange(true);  // In the step that takes the price.
    start_routine(GiveWayToMine());
}

void BuildingMonsterbirthHome::PlaceMine() {
    const char* path =
        DataManager::OtherChannel() == Const::theim ? "map/Island_Newmine_channel" : "map/Island_Newmine";
    const Vec3 here = object().position();
    // The mine becomes a sibling, not a child, so that it neither shrinks nor disappears with the
    // lair.
    mapItem =
        instantiate(BaseScene::FindPrefab(path), {here.x, mine_height, here.z}, object().rotation(), object().parent());
    // The mine gets its own map point built on the lair's map data, and gets it before it is
    // activated.
    mapItem->require<BuildingObj>()->mapPoint = std::make_shared<MapPoint>("battle", mapPoint->TableMapData());
    mapItem->set_active(true);
}

Routine BuildingMonsterbirthHome::GiveWayToMine() {
    InputManager::Instance().isInputEnable = false;  // Until the mine has risen.
    if (RoadNewHandTwo::Instance) RoadNewHandTwo::Instance->关闭索引(false);
    触发碰撞->set_active(false);  // Shrinking it would count as leaving the island.
    tween::scale(object(), 0, shrink_seconds);
    // Waits exactly as long as the tween runs, so the lair is gone from sight before it is
    // destroyed.
    co_await seconds(shrink_seconds);
    HandOverToMine(true);
}

void BuildingMonsterbirthHome::HandOverToMine(bool is_new) {
    mapItem->require<BuildingNewines>()->CreateChanger(is_new);
    // Comes last, since the mine must have taken over before the lair goes.
    object().destroy();
}

}  // namespace game
