/*
 * Fits each road piece to the tiles around it once it is set up. Outside battle, the base `Init`
 * chooses the shape, then raises the walls, and a new piece passes these steps on to the normal
 * roads beside it. `isUnLock` marks a piece as new and is cleared last, because both steps and the
 * pop-in read it. Bridges and wharves pop in from their own `Init`, as their shape step does
 * nothing.
 */
#include "game/world/roads/BuildingRoad.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/time/Timer.h"
#include "game/ui/RTMono.h"
#include "game/world/map/CreateMap.h"
#include "game/world/map/MapPoint.h"

namespace game {

REGISTER_COMPONENT(BuildingRoad);
REGISTER_COMPONENT(BuildingRoadNormal);
REGISTER_COMPONENT(BuildingBridge);
REGISTER_COMPONENT(BuildingWharf);

namespace {

constexpr int sides = 4;
constexpr float pop_in_seconds = 0.2f;
constexpr int first_render_queue = 2000;
constexpr char plain_skirt[] = "road_00/Object001";

Ref<BuildingRoadNormal> NormalRoadOf(const std::shared_ptr<MapPoint>& tile) {
    return tile ? tile->NormalRoad() : Ref<BuildingRoadNormal>();
}

// The counter is shared by all pieces, so the first shape gets queue 2000, the next 2001, and a
// shape chosen again moves behind the rest.
void DrawAfterEarlierShapes(const Ref<Object>& shape) {
    if (const Ref<MeshRenderer> renderer = shape->get_in_children<MeshRenderer>())
        renderer->material()->queue = first_render_queue + BuildingRoadNormal::RenderIndex++;
}

}  // namespace

// Any piece.

void BuildingRoad::Init() {
    if (isBattle) return;
    设置道路类型();
    设置碰撞网格();
    isUnLock = false;
}

void BuildingRoad::设置道路类型() {
    ChooseShape();
    if (!isUnLock || IsBridge()) return;
    for (const auto& tile : Neighbours()) {
        if (const Ref<BuildingRoad> road = NormalRoadOf(tile)) road->ChooseShape();
    }
}

// Unlike the shape step, this has no exception for bridges: a new bridge also changes the walls of
// the land beside it.
void BuildingRoad::设置碰撞网格() {
    RaiseWalls();
    if (!isUnLock) return;
    for (const auto& tile : Neighbours()) {
        if (const Ref<BuildingRoad> road = NormalRoadOf(tile)) road->RaiseWalls();
    }
}

// The order of the names fixes what a side number means: the walls and the quarter turns both
// index by it.
std::array<std::shared_ptr<MapPoint>, sides> BuildingRoad::Neighbours() const {
    std::array<std::shared_ptr<MapPoint>, sides> tiles;
    std::ranges::transform(mapPoint->GetAroundKey(), tiles.begin(),
                           [](const std::string& name) { return CreateMap::Instance->FindTile(name); });
    return tiles;
}

void BuildingRoad::PopInIfNew() {
    if (!isUnLock) return;
    mapPoint->pointParent->set_local_scale(0);
    tween::scale(mapPoint->pointParent, 1, pop_in_seconds);
}

void BuildingRoad::on_trigger_enter(Collider& other) {
    if (IsPlayer(other)) log::info("player is enter");
}

void BuildingRoad::on_trigger_exit(Collider& other) {
    if (IsPlayer(other)) log::info("player is exit");
}

// Land.

void BuildingRoadNormal::Init() {
    // These lists must be filled before the base `Init`, whose steps read them and do nothing
    // while they are empty.
    四周碰撞网格 = mono->FindGameObjectArray("四周碰撞网格");
    道路类型 = mono->FindGameObjectArray("道路类型");
    道路平面 = mono->FindGameObjectArray("道路平面");
    道路侧面 = mono->FindGameObjectArray("道路侧面");
    BuildingRoad::Init();
}

void BuildingRoadNormal::ChooseShape() {
    if (道路类型.empty()) return;
    const auto tiles = Neighbours();
    // The remainder lets callers count past the last side: turn 3 tests sides 3 and 0.
    const auto is_edge = [&](int side) { return tiles[side % sides] && tiles[side % sides]->GetShowBoxForRoad(); };
    int edges = 0;
    bool beside_bridge = false;
    for (int side = 0; side < sides; ++side) {
        const Ref<BuildingRoadNormal> road = NormalRoadOf(tiles[side]);
        edges += is_edge(side);
        beside_bridge |= road && road->IsBridge();
    }

    // The plain shape is the starting point and stays for zero, one or four edges, and for two
    // edges that face each other.
    const Ref<Object>& plain = ShowShape(正常道路类型枚举::正常道路);
    if (edges == 0 && !beside_bridge) plain->at(plain_skirt)->set_active(false);
    if (edges == 1) DrawAfterEarlierShapes(plain);
    // Unturned, a corner lies between the sides 0 and 1, and a cape is joined to the land on side 2.
    for (int turns = 0; turns < sides; ++turns) {
        // With edges on sides 1 and 2 only turn 1 matches, which gives a corner at -90 degrees.
        // With three edges and land on side 0, turn 2 matches, as 2 + 2 wraps to 0.
        if (edges == 2 && is_edge(turns) && is_edge(turns + 1)) ShowRounded(正常道路类型枚举::单圆角道路, turns);
        if (edges == 3 && !is_edge(turns + 2)) ShowRounded(正常道路类型枚举::双圆角道路, turns);
    }
    PopInIfNew();
}

const Ref<Object>& BuildingRoadNormal::ShowShape(正常道路类型枚举 shape) {
    当前道路类型 = shape;
    const Ref<Object>& shown = 道路类型.at(static_cast<std::size_t>(shape));
    for (const Ref<Object>& variant : 道路类型) variant->set_active(variant == shown);
    return shown;
}

void BuildingRoadNormal::ShowRounded(正常道路类型枚举 shape, int quarter_turns) {
    const Ref<Object>& shown = ShowShape(shape);
    DrawAfterEarlierShapes(shown);
    shown->set_local_euler({0, -90.0f * static_cast<float>(quarter_turns), 0});
    // Even turns show the first child, odd turns the second.
    设置物体显示(shown, quarter_turns % 2 == 0);
}

void BuildingRoadNormal::设置物体显示(const Ref<Object>& obj, bool isActive) {
    obj->child(0)->set_active(isActive);
    obj->child(1)->set_active(!isActive);
}

void BuildingRoadNormal::RaiseWalls() {
    if (四周碰撞网格.empty()) return;
    // The neighbours are looked up when the timer fires, so the walls follow the map as it is
    // then.
    Timer::After(设置碰撞延时(), this, [this] {
        const auto tiles = Neighbours();
        for (int side = 0; side < sides; ++side)
            四周碰撞网格.at(side)->set_active(tiles[side] && tiles[side]->GetShowBox());
    });
}

// Decks.

void BuildingBridge::Init() {
    PopInIfNew();
    BuildingRoadNormal::Init();
}

void BuildingWharf::Init() {
    PopInIfNew();
    BuildingRoad::Init();
}

}  // namespace game
