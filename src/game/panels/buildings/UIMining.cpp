/*
 * Loads the prefab and gives its button an empty handler.
 */
#include "game/panels/buildings/UIMining.h"

#include "engine/canvas/button.h"

namespace game {

UIMining::UIMining() {
    LoadPrefab("UI/UIMining", UILayer::Canvas2DBase);
    BindButton("挖矿", [] {});
}

}  // namespace game
