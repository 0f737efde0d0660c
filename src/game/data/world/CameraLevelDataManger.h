/// The home camera of each world.
#pragma once

#include "game/data/table/TableManager.h"

namespace game {

struct CameraLevelData {
    int level = 0;  ///< The world index.
    int cameraDistance = 0;
    std::string rotion;  ///< Euler angles in degrees: "x,y,z".
    TABLE_COLUMNS(level, cameraDistance, rotion)

    int Key() const { return level; }
    Vec3 rot() const;
};

class CameraLevelDataManger : public TableManager<CameraLevelData, CameraLevelDataManger> {
public:
    static constexpr char table[] = "camera_level";

    const RowIndex<int, CameraLevelData> mGroups = IndexByKey();  ///< By `level`.
};

}  // namespace game
