/// The marker of a building site, with a picture of the main house as it now looks.
#pragma once

#include <array>

#include "engine/assets/assets.h"
#include "game/core/prelude.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace game {

class UnbuildModel : public Component {
public:
    void describe(Fields& fields) override;

private:
    void on_start() override;
    void ShowHouse();

    std::array<Asset<Texture>, 3> 主屋图片;  ///< One picture for each look of the house.
    Ref<Sprite> 加号主屋;                    ///< Shows it; optional.
};

}  // namespace game
