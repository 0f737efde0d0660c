/// One tile of the map: it places its road and objects once it is unlocked, and offers its locked neighbours for sale.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/world/map/MapLayout.h"

namespace game {

class BuildingObj;
class BuildingRoadNormal;
struct MapData;

/// Always held by a `shared_ptr`. Things made in battle get a plain one that has nothing but a name.
class MapPoint : public TileRecord, public std::enable_shared_from_this<MapPoint> {
public:
    MapPoint() = default;
    explicit MapPoint(std::string name, const MapData* row = nullptr) : tableMapData(row) {
        MapNumber = std::move(name);
    }
    /// For authoring: records what stands under a cell's three children.
    MapPoint(std::string name, const Object& cell);

    /// Its row of the "map" table; null for a tile of the shore ring, which never opens.
    const MapData* TableMapData() const { return tableMapData; }
    void SetTableMapData(const MapData* row) { tableMapData = row; }
    bool isUnLock() const;

    /// The names of the neighbours toward +z, -x, -z and +x.
    std::array<std::string, 4> GetAroundKey() const;
    /// Whether its neighbours need a wall on this side.
    bool GetShowBox() const { return !isUnLock(); }
    /// Whether its neighbours' ground ends on this side.
    bool GetShowBoxForRoad() const;
    /// Its road piece, if that is land or a bridge.
    Ref<BuildingRoadNormal> NormalRoad() const;

    /// Takes the record over and, if the tile is open, places it under `parent`; after an unlock, one thing at a time.
    void LoadData(const TileRecord& data, const Ref<Object>& parent, bool isUnLockLoad);
    /// Puts the placeholder on a locked tile that has none.
    void LoadLockRoad();
    /// The same for the four neighbours.
    void SetUnLockRoadInfo();
    void DestroyLockRoad();
    /// Opens the tile for good.
    void UnLockRoad();

    Ref<Object> pointParent;                      ///< Its cell, with the children "Road", "Obj" and "OtherObj".
    std::vector<Ref<BuildingObj>> buildingObj;    ///< One for each placed object; empty where that is no map object.
    std::vector<Ref<BuildingObj>> otherBuildObj;  ///< The same for the decoration.
    Ref<BuildingObj> roadObj;

private:
    struct Batch;

    bool PlaceRoad(bool isUnLockLoad);
    bool PlaceAll(const Batch& batch, bool isUnLockLoad, int& placed);
    Ref<Object> Place(const ObjTransformData& entry, std::string_view holder) const;

    const MapData* tableMapData = nullptr;
    Ref<BuildingObj> unLockRoad;  ///< The placeholder.
    bool placed_ = false;
};

}  // namespace game
