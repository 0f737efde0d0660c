/*
 * Maps the playing switch onto the engine's time scale and builds resource names that carry the
 * app's version.
 */
#include "game/core/Const.h"

#include "engine/scene/frame.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace game {

bool Const::isGamePlaying() {
    // Any speed other than exactly 1 counts as not playing, slow motion at 0.5 included.
    return engine::time_scale() == 1;
}

void Const::SetIsGamePlaying(bool playing) {
    engine::set_time_scale(playing ? 1 : 0);
}

std::string Const::RES_VER() {
    return "-" + platform::device::app_version();
}

std::string Const::RES_GROUP() {
    return "game" + RES_VER();
}

std::string Const::FILE_VERSION() {
    return "allver" + RES_VER() + ".ver.txt";
}

std::string ConstantData::bannerId() {
    return platform::settings::get_string("banner_unit_id");
}

}  // namespace game
