/*
 * Builds the tile grid of the current world from the table and the layout files, merges its road
 * meshes and brings the player in. Waking sets up the clock and the shared state, enabling starts
 * the routine that places the player, and the start loads the map and the sound. Loading sorts the
 * road pieces by island for a later routine that merges them. A respawn runs the same routine as
 * the first arrival. Outside battle, the play time is saved on pause, on quitting and when the map
 * is destroyed.
 */
#include "game/world/map/CreateMap.h"

#include <set>

#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/navigation.h"
#include "engine/render/sun.h"
#include "engine/scene/messages.h"
#include "engine/scene/scene.h"
#include "game/battle/flow/BattleManger.h"
#include "game/buildings/traders/BuildingWeapon.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/time/Timer.h"
#include "game/data/equipment/ActorDataManager.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/data/world/MapDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/panels/props/UIProp.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/screens/UIPoPup.h"
#include "game/world/camera/CameraManager.h"
#include "game/world/map/MapPoint.h"
#include "game/world/map/TestConMesh.h"
#include "game/world/roads/BuildingRoad.h"

namespace game {

REGISTER_COMPONENT(CreateMap);

namespace {

constexpr Color sunlight{1, 244 / 255.0f, 214 / 255.0f};
constexpr float music_volume = 0.8f;
constexpr float waves_volume = 0.5f;

constexpr int player_row = 2;  // In the table "actor".
constexpr float respawn_delay_seconds = 2;
constexpr float notice_delay_seconds = 1;
constexpr float tree_tick_seconds = 0.5f;
constexpr float camera_blend_seconds = 1;

// Columns are numbered from minus the offset, so this is the middle of the grid and not a corner.
constexpr char start_tile[] = "0_0";
constexpr int frames_before_merge = 4;  // By then the road pieces have chosen their shapes.
constexpr float laid_out_cell_height = 1;

std::string LayoutFolder() {
    // Index 2 with the suffix "_channel" gives "MapJson2_channel".
    return fmt::format("MapJson{}{}", World::Index(), CreateMap::channelstr);
}

Ref<Object> PlayerObject() {
    return Player::Instance ? Player::Instance->gameObj : Ref<Object>();
}

void PlaceCell(const Ref<Object>& column, const std::string& name, float z) {
    Ref<Object> cell = column->find(name);
    // Noted before a missing cell is made, since afterwards both kinds look alike. Cells that were
    // already in the scene stand one unit higher and get no holders from here.
    const bool laid_out = static_cast<bool>(cell);
    if (!laid_out) {
        cell = Object::create(name, column);
        for (const char* holder : {"Road", "Obj", "OtherObj"}) Object::create(holder, cell);
    }
    cell->reset_placement();
    cell->set_local_position({0, laid_out ? laid_out_cell_height : 0, z});
    cell->set_sibling_index(-1);
}

using RoadParts = std::vector<Ref<Object>> BuildingRoadNormal::*;

void MergeShown(const std::vector<Ref<BuildingRoadNormal>>& roads, RoadParts parts, std::string name) {
    std::vector<Ref<Object>> shown;
    for (const Ref<BuildingRoadNormal>& road : roads) {
        for (const Ref<Object>& part : (*road).*parts) {
            // Pieces that are switched off at this moment are left out for good, so this must run
            // after the roads have settled.
            if (part->is_active()) shown.push_back(part);
        }
    }
    Object::create(std::move(name))->add<TestConMesh>()->合并网格(shown);
}

}  // namespace

// Life cycle.

void CreateMap::on_create() {
    isBattle = BattleManger::isBattle;
    // The clock counts time at home only: a battle map neither begins a stretch nor folds one.
    if (!isBattle) BeginStretch();
    ResetBaodiTime();
    Instance = this;
    是否乘坐船 = false;
    BuildingRoadNormal::RenderIndex = 0;
    if (const Ref<Object> light = find_object("Directional Light")) light->require<Sun>()->color = sunlight;
    WatchBackstop(this);
}

void CreateMap::on_enable() {
    start_routine(InitPlayer());
}

void CreateMap::on_start() {
    AnalyticDataHelper::SetEnterGameSuccess(fmt::format("Demo{}", World::Index()));
    LoadMap();
    OnEveryoneMessageReceived1();
    ArmIntervalLock();
    messages::listen("Music_Sound", this, [this] { OnEveryoneMessageReceived1(); });
    海浪声();
    messages::listen("Effect_Sound", this, [] { 海浪声(); });
}

void CreateMap::update() {
    if (Player::Instance) Player::Instance->Update();
}

void CreateMap::on_pause(bool paused) {
    // Saving at the pause keeps the time even if no quit follows. Folding begins a new stretch, so
    // folding again at the end adds only what came since.
    if (paused) FoldPlayTime();
}

void CreateMap::on_quit() {
    FoldPlayTime();
}

void CreateMap::on_destroy() {
    // He is not destroyed with the map, so he is switched off until the next one places him.
    if (const Ref<Object> player = PlayerObject()) player->set_active(false);
    FoldPlayTime();
}

void CreateMap::FoldPlayTime() const {
    if (!isBattle) FoldStretch();
}

// The map.

std::shared_ptr<MapPoint> CreateMap::FindTile(const std::string& name) const {
    const std::shared_ptr<MapPoint>* tile = mMapPointGroups.find(name);
    return tile ? *tile : nullptr;
}

bool CreateMap::IsJoinedToStart(const std::string& name) const {
    // Searches from the asked tile back to the start. Names are marked as they are queued, so
    // tiles that border each other in a ring are visited once and the search ends.
    std::set<std::string> seen{name};
    for (std::vector<std::string> ahead{name}; !ahead.empty();) {
        const std::shared_ptr<MapPoint> tile = FindTile(ahead.back());
        ahead.pop_back();
        // A locked or unknown tile blocks the way. If the asked tile itself is locked, the answer
        // is false at once.
        if (!tile || !tile->isUnLock()) continue;
        if (tile->MapNumber == start_tile) return true;
        for (const std::string& neighbour : tile->GetAroundKey()) {
            if (seen.insert(neighbour).second) ahead.push_back(neighbour);
        }
    }
    return false;
}

void CreateMap::LoadMap() {
    const std::string folder = LayoutFolder();
    const std::optional<MapCofigInfo> header = ReadMapHeader(folder);
    // Without a header the map stays empty, and no grid is made.
    if (!header) return;
    mapCofigInfo = *header;

    // Tiles from the table come first, so that the layout records only add ground to them. A
    // record with a name the table lacks gets a tile of its own in LoadColumn.
    for (const MapData* row : MapDataManager::Instance().mapDatas)
        mMapPointGroups[row->TileName()] = std::make_shared<MapPoint>(row->TileName(), row);
    // The cells must exist before the columns load, because each record looks up its cell by path.
    生成地图网格();
    for (int column = 0; column < mapCofigInfo.数组个数.x; ++column) LoadColumn(folder, column);

    for (const auto& [name, tile] : mMapPointGroups) {
        if (!tile->pointParent) {
            log::error("The tile {} has no record in {}", name, folder);
            tile->SetTableMapData(nullptr);  // Without ground it must count as shore, or no wall would keep people off.
        }
    }
    for (const auto& [name, tile] : mMapPointGroups) {
        if (tile->isUnLock()) tile->SetUnLockRoadInfo();
        const Ref<BuildingRoadNormal> road = tile->NormalRoad();
        // Bridges stay out of the merged ground.
        if (road && !road->IsBridge()) map[tile->TableMapData()->island].push_back(road);
    }
    start_routine(MergeRoads());
}

void CreateMap::生成地图网格() {
    const Int2 count = mapCofigInfo.数组个数;
    const Vec2 cell_size = mapCofigInfo.地图长宽;
    Offset = count.x / 2;
    // Five columns run from -2 to 2; four run from -2 to 1.
    for (int x = -Offset; x < count.x - Offset; ++x) {
        Ref<Object> column = object().find(std::to_string(x));
        if (!column) column = Object::create(std::to_string(x), object());
        column->set_local_position({cell_size.x * static_cast<float>(x), 0, 0});
        // Rows grow toward negative z: with cells of 10 by 10, "1_2" stands at x 10 and z -20.
        for (int y = -Offset; y < count.y - Offset; ++y)
            PlaceCell(column, fmt::format("{}_{}", x, y), cell_size.y * static_cast<float>(-y));
    }
}

void CreateMap::LoadColumn(const std::string& folder, int column) {
    const std::optional<MapPointContainer> records = ReadMapColumn(folder, column);
    // A column that cannot be read is passed over, and the others still load.
    if (!records) return;
    for (const TileRecord& record : records->mapPointDatas) {
        const std::string& name = record.MapNumber;
        // The part before the underscore names the column object, so "-2_1" is found at "-2/-2_1".
        // An empty name finds no cell and is reported like one outside the grid.
        const Ref<Object> cell =
            name.empty() ? Ref<Object>() : object().find(name.substr(0, name.find('_')) + "/" + name);
        if (!cell) {
            log::error("The tile {} lies outside the grid of {}", name, folder);
            continue;
        }
        if (!mMapPointGroups.contains(name)) mMapPointGroups.add(name, std::make_shared<MapPoint>());
        FindTile(name)->LoadData(record, cell, false);
    }
}

Routine CreateMap::MergeRoads() {
    for (int frame = 0; frame < frames_before_merge; ++frame) co_await next_frame();
    for (const auto& [island, roads] : map) {
        // Ground and coast become separate meshes, each merged in a frame of its own to spread the
        // work.
        MergeShown(roads, &BuildingRoadNormal::道路平面, fmt::format("Island{}Ground", island));
        co_await next_frame();
        MergeShown(roads, &BuildingRoadNormal::道路侧面, fmt::format("Island{}Coast", island));
        co_await next_frame();
    }
}

// The player.

void CreateMap::ResetPlayer() {
    Timer::After(respawn_delay_seconds, this, [this] { start_routine(InitPlayer()); });
}

Routine CreateMap::InitPlayer() {
    // This must come first: the lines below use Player::Instance without asking whether it exists.
    PlacePlayer();
    BehaviorTree::set_tick_interval(tree_tick_seconds);
    if (isPlayerBirth) UrgeToGrowStronger();
    Player::Instance->显示血条(false);

    co_await next_frame();
    PlayerObject()->set_active(true);

    while (navigation::is_scanning()) co_await next_frame();
    // The pets and the home camera wait until the navigation scan has ended, while the player is
    // already switched on.
    if (GameInTheOre::Instance) GameInTheOre::Instance->PetShow();
    CameraManager::Instance->SwithCamera(CameraType::Home, false, camera_blend_seconds);
}

void CreateMap::PlacePlayer() {
    // Only now can they be found by name: they are switched off below.
    if (!主角出生点) 主角出生点 = find_object("主角出生点");
    if (!主角出生点2) 主角出生点2 = find_object("主角出生点2");
    CameraManager::Instance->SetNormal(NormalCameraType::HomeNormal);

    // The references found above are kept, so a respawn can still use both places after they are
    // switched off.
    const Ref<Object>& place = MainCityDataManager::MainCityData_LV() > 0 ? 主角出生点2 : 主角出生点;
    if (Player::Instance) {
        // A player from an earlier scene or life is moved and revived; a model is created only
        // when there is none.
        Player::Instance->SetPos(place);
        Player::Instance->Rebirth();
        CameraManager::Instance->SetPersonFollow(Player::Instance->modelObj);  // He outlives each scene's cameras.
    } else {
        std::make_shared<Player>()->CreateModel(ActorDataManager::Instance().mGroups[player_row], place);
    }
    Player::Instance->isBattle = false;
    PlayerObject()->set_active(false);
    主角出生点->set_active(false);
    主角出生点2->set_active(false);
}

void CreateMap::UrgeToGrowStronger() {
    Timer::After(notice_delay_seconds, this, [] { UIPoPup::I().OnGmew("stronger", "stronger_text"); });
    WeaponLevel1DataManger::SetWeapon_plaint(true);
    if (BuildingWeapon::Instance) BuildingWeapon::Instance->武器感叹();
    UIProp::I().所有抖动();
    // One defeat brings one reminder: later spawns skip this until the flag is set again.
    isPlayerBirth = false;
}

// Sound.

void CreateMap::OnEveryoneMessageReceived1() {
    if (SoundManager::Music_Sound()) start_routine(SoundManager::Instance().MusicFade("bg_home", true, music_volume));
}

void CreateMap::海浪声() {
    SoundManager::Instance().PlaySoundForLoop("海浪声", SoundManager::Effect_Sound(), waves_volume);
}

}  // namespace game
