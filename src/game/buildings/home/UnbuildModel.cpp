/*
 * Puts the picture that matches the main house's present look on the marker's sprite, at start and
 * again whenever a "Home_Rock" message arrives; without a sprite it does nothing.
 */
#include "game/buildings/home/UnbuildModel.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/messages.h"
#include "game/buildings/home/BuildingHome.h"

namespace game {

REGISTER_COMPONENT(UnbuildModel);

void UnbuildModel::describe(Fields& fields) {
    fields("主屋图片", 主屋图片);
    fields("加号主屋", 加号主屋);
}

void UnbuildModel::on_start() {
    ShowHouse();
    messages::listen("Home_Rock", this, [this] { ShowHouse(); });
}

void UnbuildModel::ShowHouse() {
    if (加号主屋) 加号主屋->picture = 主屋图片.at(BuildingHome::Look());
}

}  // namespace game
