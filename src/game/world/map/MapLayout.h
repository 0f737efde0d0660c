/// The records of a world's layout files: the grid, and what stands on each of its tiles.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/prelude.h"

namespace game {

/// The header of a layout.
struct MapCofigInfo {
    Int2 数组个数{21, 21};        ///< Columns and rows.
    Vec2 地图长宽{5.98f, 5.98f};  ///< A cell's width along x and its length along z.
};

/// One thing to place.
struct ObjTransformData {
    std::string resPath;     ///< Its template, below "map/"; empty for nothing.
    Vec3 pos{0};             ///< In the world.
    Quat rot = no_rotation;  ///< Local.
    Vec3 scale{1};           ///< Local.
};
using RoadTansformData = ObjTransformData;
using OtherObjTransformData = ObjTransformData;

/// What the layout says of one tile.
struct TileRecord {
    std::string MapNumber;  ///< "x_y": column and row, counted from the middle of the grid.
    RoadTansformData roadData;
    std::vector<ObjTransformData> objData;            ///< Buildings, sites and rocks.
    std::vector<OtherObjTransformData> otherObjData;  ///< Decoration.
};

/// One column of the grid.
struct MapPointContainer {
    std::vector<TileRecord> mapPointDatas;
};

// A file that is missing or broken is logged, and gives nothing.
std::optional<MapCofigInfo> ReadMapHeader(std::string_view folder);
std::optional<MapPointContainer> ReadMapColumn(std::string_view folder, int column);

}  // namespace game
