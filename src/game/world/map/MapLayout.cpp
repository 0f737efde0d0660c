#include "game/world/map/MapLayout.h"

#include "engine/assets/assets.h"
#include "engine/base/json.h"

namespace game {

JSON_RECORD(MapCofigInfo, 数组个数, 地图长宽)
JSON_RECORD(ObjTransformData, resPath, pos, rot, scale)
JSON_RECORD(TileRecord, MapNumber, roadData, objData, otherObjData)
JSON_RECORD(MapPointContainer, mapPointDatas)

namespace {

template <class T>
std::optional<T> Read(const std::string& path) {
    try {
        return from_json_text<T>(assets::text(path));
    } catch (const std::exception& failure) {
        log::error("Cannot read the layout file {}: {}", path, failure.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<MapCofigInfo> ReadMapHeader(std::string_view folder) {
    return Read<MapCofigInfo>(fmt::format("{}/mapArray", folder));
}

std::optional<MapPointContainer> ReadMapColumn(std::string_view folder, int column) {
    return Read<MapPointContainer>(fmt::format("{}/mapData{}", folder, column));
}

}  // namespace game
