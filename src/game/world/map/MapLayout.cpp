/*
 * Reads a world's layout from JSON: one header with the size of the grid, and one file of tile
 * records per column. A failure is logged and comes back as an empty optional, so callers test the
 * result instead of catching.
 */
#include "game/world/map/MapLayout.h"

#include "engine/assets/assets.h"
#include "engine/base/json.h"

namespace game {

JSON_RECORD(MapCofigInfo, 数组个数, 地图长宽)
JSON_RECORD(ObjTransformData, resPath, pos, rot, scale)
JSON_RECORD(TileRecord, MapNumber, roadData, objData, otherObjData)
JSON_RECORD(MapPointContainer, mapPointDatas)

namespace {

/// Every cell becomes four objects, so a damaged count must not be believed.
constexpr int longest_side = 101;

void Check(const MapCofigInfo& header) {
    const Int2 count = header.数组个数;
    // Sides from 1 to 101 pass; 0 or 102 throws, which Read turns into an empty result.
    if (std::min(count.x, count.y) < 1 || std::max(count.x, count.y) > longest_side)
        throw std::out_of_range(fmt::format("a grid of {} by {} cells is out of range", count.x, count.y));
}

template <class T>
std::optional<T> Read(const std::string& path, void (*check)(const T&) = nullptr) {
    try {
        T record = from_json_text<T>(assets::text(path));
        if (check) check(record);
        return record;
    } catch (const std::exception& failure) {
        log::error("Cannot read the layout file {}: {}", path, failure.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<MapCofigInfo> ReadMapHeader(std::string_view folder) {
    return Read<MapCofigInfo>(fmt::format("{}/mapArray", folder), Check);
}

std::optional<MapPointContainer> ReadMapColumn(std::string_view folder, int column) {
    // The number counts files from 0; the place in the grid comes from the names inside the
    // records.
    return Read<MapPointContainer>(fmt::format("{}/mapData{}", folder, column));
}

}  // namespace game
