/*
 * Fills a tile with its road, objects and decoration, and puts placeholders on locked tiles.
 * LoadData keeps the record and the cell, then places the contents once, provided the tile's table
 * row is open. UnLockRoad opens that row, returns to LoadData by timer, and a moment later has the
 * neighbours put up their placeholders, for which they need a cell from an earlier LoadData.
 */
#include "game/world/map/MapPoint.h"

#include "engine/animation/tween.h"
#include "engine/base/text.h"
#include "game/core/time/Timer.h"
#include "game/data/world/MapDataManager.h"
#include "game/ui/helpers/VisualHelpers.h"
#include "game/world/map/CreateMap.h"
#include "game/world/map/LevelScene.h"
#include "game/world/roads/BuildingRoad.h"

namespace game {

namespace {

constexpr char placeholder_template[] = "RoadUnLoad";
// Seconds after an unlock.
constexpr float contents_delay = 0.1f;
constexpr float neighbours_delay = 0.2f;
// Seconds from one thing's pop-in to the next, and of the pop-in itself.
constexpr float object_beat = 0.2f;
constexpr float decoration_beat = 0.1f;

// The object's name becomes the template path. Position is taken in the world, rotation and scale
// locally, as Place uses them.
ObjTransformData Capture(const Object& placed) {
    return {placed.name(), placed.position(), placed.local_rotation(), placed.local_scale()};
}

// The full size must be read before the scale goes to zero, or the tween would have nothing to
// grow to. A ShowTime replaces the delay computed from the turn.
void PopIn(const Ref<Object>& placed, int turn, float beat) {
    const Vec3 full_size = placed->local_scale();
    const Ref<ShowTime> own_time = placed->get<ShowTime>();
    placed->set_local_scale(0);
    Timer::After(own_time ? own_time->time : static_cast<float>(turn) * beat, placed,
                 [=] { tween::scale(placed, full_size, beat); });
}

}  // namespace

/// One of a tile's two lists, and how it is placed.
struct MapPoint::Batch {
    const std::vector<ObjTransformData>& entries;
    std::string_view holder;
    float beat;
    std::vector<Ref<BuildingObj>>& components;
    bool takes_rock_settings;
};

// Children go by position: 0 holds the road, 1 the objects, 2 the decoration.
MapPoint::MapPoint(std::string name, const Object& cell) : MapPoint(std::move(name)) {
    if (cell.child(0)->child_count() > 0) roadData = Capture(*cell.child(0)->child(0));
    for (const Ref<Object>& placed : cell.child(1)->children()) objData.push_back(Capture(*placed));
    for (const Ref<Object>& placed : cell.child(2)->children()) otherObjData.push_back(Capture(*placed));
}

bool MapPoint::isUnLock() const {
    return tableMapData && tableMapData->IsUnLock();
}

// "3_-2" gives "3_-3", "2_-2", "3_-1" and "4_-2". The names are only computed, so such a tile need
// not exist.
std::array<std::string, 4> MapPoint::GetAroundKey() const {
    const auto numbers = split(MapNumber, '_');
    const int x = parse_int(numbers.at(0)), y = parse_int(numbers.at(1));
    const auto name = [](int column, int row) { return fmt::format("{}_{}", column, row); };
    return {name(x, y - 1), name(x - 1, y), name(x, y + 1), name(x + 1, y)};
}

// An open tile also counts while its road is not placed, or if the piece has no
// BuildingRoadNormal.
bool MapPoint::GetShowBoxForRoad() const {
    return GetShowBox() || !NormalRoad();
}

Ref<BuildingRoadNormal> MapPoint::NormalRoad() const {
    return roadObj ? roadObj->object().get<BuildingRoadNormal>() : Ref<BuildingRoadNormal>();
}

// Placing.

void MapPoint::LoadData(const TileRecord& data, const Ref<Object>& parent, bool isUnLockLoad) {
    static_cast<TileRecord&>(*this) = data;
    pointParent = parent;
    // The lock is tested first, so a locked tile does not use up placed_ and can still be filled
    // after its unlock.
    if (!isUnLock() || std::exchange(placed_, true)) return;

    int placed = 0;
    if (!roadData.resPath.empty()) {
        if (!PlaceRoad(isUnLockLoad)) return;
        ++placed;
    }
    // The count runs on from the road through both lists. With a road and three objects, the
    // objects pop in after 0.4, 0.6 and 0.8 seconds, and the first decoration after 5 * 0.1 = 0.5.
    if (!PlaceAll({objData, "Obj", object_beat, buildingObj, true}, isUnLockLoad, placed)) return;
    PlaceAll({otherObjData, "OtherObj", decoration_beat, otherBuildObj, false}, isUnLockLoad, placed);
}

bool MapPoint::PlaceRoad(bool isUnLockLoad) {
    const Ref<Object> road = Place(roadData, "Road");
    if (!road) return false;
    roadObj = road->get<BuildingObj>();
    if (roadObj) {
        roadObj->mapPoint = shared_from_this();
        roadObj->isUnLock = isUnLockLoad;
    }
    return true;
}

bool MapPoint::PlaceAll(const Batch& batch, bool isUnLockLoad, int& placed) {
    for (std::size_t i = 0; i < batch.entries.size(); ++i) {
        if (batch.entries[i].resPath.empty()) continue;
        const Ref<Object> thing = Place(batch.entries[i], batch.holder);
        if (!thing) return false;
        ++placed;
        if (isUnLockLoad) PopIn(thing, placed, batch.beat);

        // Empty components are kept, so the list matches the placed things. The index below counts
        // record entries instead: if entry 0 has no path, entry 1 comes first here but has index
        // 1.
        const Ref<BuildingObj> component = batch.components.emplace_back(thing->get<BuildingObj>());
        if (!component) continue;
        component->mapPoint = shared_from_this();
        component->isUnLock = isUnLockLoad;
        component->index = static_cast<int>(i);
        if (!batch.takes_rock_settings) continue;
        component->inherent_Level = tableMapData->rock_lv;
        component->landId = tableMapData->island;
        component->inherent_rock_type = tableMapData->rock_type;
    }
    return true;
}

Ref<Object> MapPoint::Place(const ObjTransformData& entry, std::string_view holder) const {
    Ref<Object> placed;
    try {
        if (const Asset<Template> source = LevelScene::FindMapTemplate(entry.resPath))
            placed = instantiate(source, entry.pos, entry.rot, pointParent->at(holder));
    } catch (const ContentError& failure) {
        log::error("{}", failure.what());  // A broken template costs this tile alone, like a missing one.
    }
    if (!placed) {
        log::error("{}", entry.resPath);
        log::error("{}", MapNumber);
        return {};
    }
    placed->set_local_rotation(entry.rot);
    placed->set_local_scale(entry.scale);
    return placed;
}

// Unlocking.

void MapPoint::LoadLockRoad() {
    if (!tableMapData || isUnLock() || unLockRoad || !pointParent) return;
    const Ref<Object> placeholder = Place({.resPath = placeholder_template, .pos = pointParent->position()}, "Road");
    if (!placeholder) return;
    unLockRoad = placeholder->get<BuildingObj>();
    if (unLockRoad) unLockRoad->mapPoint = shared_from_this();
}

void MapPoint::SetUnLockRoadInfo() {
    for (const std::string& name : GetAroundKey()) {
        if (const auto neighbour = CreateMap::Instance->FindTile(name)) neighbour->LoadLockRoad();
    }
}

void MapPoint::DestroyLockRoad() {
    if (unLockRoad) unLockRoad->object().destroy();
}

void MapPoint::UnLockRoad() {
    if (!tableMapData) return;
    DestroyLockRoad();
    // LoadData turns a locked tile away, so the row must be open before the first timer fires.
    tableMapData->SetIsUnLock(true);
    // The timers hold the tile by shared pointer, which keeps it alive while they wait.
    const auto self = shared_from_this();
    Timer::After(contents_delay, pointParent, [self] { self->LoadData(*self, self->pointParent, true); });
    Timer::After(neighbours_delay, pointParent, [self] { self->SetUnLockRoadInfo(); });
}

}  // namespace game
