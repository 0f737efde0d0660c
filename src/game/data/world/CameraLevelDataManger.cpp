/*
 * Registers the camera table and splits a row's angles only when they are asked for.
 */
#include "game/data/world/CameraLevelDataManger.h"

#include "engine/base/text.h"

namespace game {

REGISTER_TABLE(CameraLevelDataManger);

Vec3 CameraLevelData::rot() const {
    const std::vector<std::string> angles = split(rotion, ',');
    // Fewer than three parts make `at` throw `std::out_of_range`.
    return {parse_float(angles.at(0)), parse_float(angles.at(1)), parse_float(angles.at(2))};
}

}  // namespace game
