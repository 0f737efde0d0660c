/*
 * Plays through the shipped worlds without a player: it floods the walkable ground from the start,
 * opens the tiles of the current stage that the flood comes near, and floods again. A stage is
 * finished when the map reports the next one as unlocked, and then the coast is probed for gaps in
 * its walls. At the end the building blocks are switched off and the flood must stay on open tiles
 * and come to the doorstep of every tile in the table. The flood reads the scene as it stands, so
 * it must be run again after a change to the ground.
 */
#include <set>

#include "engine/navigation/walk_grid.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "game/data/world/MapDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/world/BuildingObj.h"
#include "game/world/map/CreateMap.h"
#include "game/world/map/MapPoint.h"
#include "support/game_test.h"

namespace game {
namespace {

constexpr float tile_size = 5.98f;
constexpr float pad_reach = 4;  // From the middle of a tile to where its road is paid for.

/// The shipped worlds, opened level by level.
class WorldsTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Rounds to the nearest tile, with z negated since tile y grows southward: (6.5, 2, -11.5)
    // gives 1.09 and 1.92, so tile "1_2". A point over no tile is not on land, and neither is one
    // more than 0.1 off the ground height of 2.
    static bool StandsOnOpenTile(Vec3 point) {
        const auto tile = CreateMap::Instance->FindTile(
            fmt::format("{}_{}", round_to_int(point.x / tile_size), round_to_int(-point.z / tile_size)));
        return tile && tile->isUnLock() && std::abs(point.y - 2) < 0.1f;
    }

    /// Every spot, a quarter of a unit apart, that someone of the player's girth can walk to from the start.
    static std::vector<Vec3> Reachable() {
        constexpr float stride = 0.25f;
        WalkGrid grid({.cell_size = stride, .clearance = 0.55f});
        // The list is both the queue of the flood and its result, so the loop below goes by index:
        // `push_back` may move the elements.
        std::vector<Vec3> spots{*grid.nearest_walkable(Player::Instance->modelObj->position())};
        std::set<std::pair<int, int>> seen;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            for (const Vec3& way : {axis::right, -axis::right, axis::forward, -axis::forward}) {
                const Vec3 next = spots[i] + way * stride;
                // Cells are counted in strides from the first spot, which turns nearly equal
                // positions into the same key. A cell is marked before its ground is tested, so
                // blocked cells are not tested again from another side.
                if (!seen.emplace(round_to_int((next.x - spots[0].x) / stride),
                                  round_to_int((next.z - spots[0].z) / stride))
                         .second)
                    continue;
                if (const auto ground = grid.on_ground(next)) spots.push_back(*ground);
            }
        }
        return spots;
    }

    static bool Reaches(const std::vector<Vec3>& spots, Vec3 point, float within) {
        return std::ranges::any_of(spots, [&](Vec3 spot) { return distance(spot, point) < within; });
    }

    /// An edge between open land and anything else must have a wall across its middle.
    static void ExpectWalledIn() {
        constexpr Vec3 ways[] = {{0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {1, 0, 0}};
        for (const auto& [name, tile] : CreateMap::Instance->mMapPointGroups) {
            for (const Vec3& way : ways) {
                const Vec3 middle = tile->pointParent->position();
                // An edge toward another open tile needs no wall and is left out.
                if (!tile->isUnLock() || StandsOnOpenTile(middle + way * tile_size)) continue;
                // The ray runs one unit above the ground from 2.8 to 3.3 units off the middle, and
                // so crosses the edge of the tile at 5.98 / 2 = 2.99.
                EXPECT_TRUE(physics::cast_ray({middle + axis::up + way * 2.8f, way}, 0.5f))
                    << name << " is open to the sea";
            }
        }
    }
};

TEST_P(WorldsTest, EveryRoadCanBeWalkedToInItsTurnAndNoneLeadsIntoTheSea) {
    // The world is chosen before the boot, which loads it.
    World::SetIndex(GetParam());
    boot();
    wait(4);
    const MapDataManager& map = MapDataManager::Instance();
    EXPECT_GE(map.mapDatas.size(), 60u);
    EXPECT_GE(map.mLandIDGroups.size(), 5u);

    std::vector<Vec3> spots = Reachable();
    for (int stage = 1; map.mMapLVGroups.contains(stage); ++stage) {
        // A tile opened in one round may be the way to others of its stage, so the rounds go on
        // until the next stage is unlocked.
        while (!map.GetUnlock(stage + 1)) {
            int opened = 0;
            std::string out_of_reach;
            for (const MapData* row : map.mapDatas) {
                MapPoint& tile = *CreateMap::Instance->FindTile(row->TileName());
                if (row->lv != stage || row->IsUnLock()) continue;
                if (!Reaches(spots, tile.pointParent->position(), pad_reach)) {
                    out_of_reach += " " + tile.MapNumber;
                    continue;
                }
                tile.UnLockRoad();
                ++opened;
            }
            // Without this the loop would never end once the remaining tiles of a stage are out of
            // reach.
            ASSERT_GT(opened, 0) << "stage " << stage << " cannot reach" << out_of_reach;
            // Gives the new ground and the moved walls time to settle before the flood looks at
            // them.
            wait(0.7f);
            spots = Reachable();
        }
        ExpectWalledIn();
    }

    for (const auto& block : find_all("BuildingBlock")) block->object().set_active(false);  // As if drilled away.
    wait(2);
    spots = Reachable();
    EXPECT_TRUE(std::ranges::all_of(spots, StandsOnOpenTile));
    for (const MapData* row : map.mapDatas) {
        // The doorstep lies two units south of the middle of the tile.
        const Vec3 doorstep =
            CreateMap::Instance->FindTile(row->TileName())->pointParent->position() - axis::forward * 2.0f;
        EXPECT_TRUE(Reaches(spots, doorstep, 1.5f)) << row->TileName();
    }
}

// The end of the range is left out, so the worlds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Shipped, WorldsTest, testing::Range(1, 4));

}  // namespace
}  // namespace game
