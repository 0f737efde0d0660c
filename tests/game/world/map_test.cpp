/*
 * Replaces the shipped map with a handful of tiles written in the test, boots the game on it and
 * checks the ground, walls, buildings and player that come of it. `Boot` turns one short list into
 * both the table of tiles and the layout files, so that the two agree unless a test breaks them on
 * purpose. The helpers then read the scene by tile name, as "x_y". Unlocks take effect over
 * several moments, so the waits between the checks are part of what is tested.
 */
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/data/world/MapDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/screens/UIPoPup.h"
#include "game/world/map/CreateMap.h"
#include "game/world/map/MapPoint.h"
#include "game/world/roads/BuildingRoad.h"
#include "support/game_test.h"

namespace game {
namespace {

using Shape = BuildingRoadNormal::正常道路类型枚举;

/// A map of its own in place of world 1. A tile is `{x, y, house level, objects}`; one without a level is shore.
class MapTest : public GameTest {
protected:
    // The descriptions must be in place before `boot`, which reads them. `tiles` is the inside of
    // a list in the description language, and `change_files` is a statement that runs on the
    // finished layout files, for instance to drop one.
    void Boot(const std::string& tiles, const std::string& change_files = "") {
        assets::replace_description("fixture", "return {" + tiles + "}");
        // A tile without a level yields `nil` and so gets no row here, though the layout below
        // still holds it. That is what makes it shore.
        assets::replace_description("Tables/map", R"(
            return import("kit/table").sheet("Tiles", "id worldId mapX mapY unlockLevel cost lv rock_lv island rock_type",
              each(import "fixture", function(tile, id)
                return tile[3] and { id = id, worldId = 1, mapX = tile[1], mapY = tile[2], unlockLevel = tile[3], cost = 5,
                                     lv = 0, rock_lv = 3, island = 1, rock_type = 2 } or nil
              end)))");
        // World z is the tile's y times -5.98, so a growing y leads south. Columns -3 to 3 go to
        // files 0 to 6: a tile with x = -1 lands in `mapData2`.
        assets::replace_description("MapJson1", R"(
            local function entry(name, tile)
              return ('{"resPath":"%s","pos":{"x":%g,"y":2,"z":%g}}'):format(name, tile[1] * 5.98, tile[2] * -5.98)
            end
            local function list(names, tile)
              return table.concat(each(names or {}, function(name) return entry(name, tile) end), ",")
            end
            local files = { mapArray = '{"数组个数":{"x":7,"y":7}}' }
            for column = 0, 6 do
              files["mapData" .. column] = '{"mapPointDatas":[' .. table.concat(each(import "fixture", function(tile)
                if tile[1] ~= column - 3 then return nil end
                return ('{"MapNumber":"%d_%d","roadData":%s,"objData":[%s],"otherObjData":[%s]}'):format(tile[1], tile[2],
                  entry(tile.road or "meadow/road", tile), list(tile[4], tile), list(tile[5], tile))
              end), ",") .. "]}"
            end
            )" + change_files + " return files");
        boot();
        ASSERT_TRUE(wait_until([] { return CreateMap::Instance && UIOre::I().isShow(); }));
        wait(3);
    }

    static MapPoint& Tile(const std::string& name) { return *CreateMap::Instance->mMapPointGroups.at(name); }
    static Object& Road(const std::string& name) { return Tile(name).roadObj->object(); }
    static Shape ShapeOf(const std::string& name) { return Tile(name).NormalRoad()->当前道路类型; }

    /// The initials of the sides that have a wall.
    static std::string Walls(const std::string& name) {
        // The sides are tried in one fixed order, so that a corner reads "NW" and not "WN" in the
        // expectations.
        std::string walls;
        for (const char* side : {"North", "West", "South", "East"}) {
            if (Road(name).at(side)->is_active()) walls += side[0];
        }
        return walls;
    }
    // Counts the children named `RoadUnLoad` under the tile's `Road`, which stand there while a
    // tile can be opened next.
    static int Placeholders(const std::string& name) {
        return static_cast<int>(std::ranges::count_if(Tile(name).pointParent->at("Road")->children(),
                                                      [](const auto& child) { return child->name() == "RoadUnLoad"; }));
    }
};

TEST_F(MapTest, LandRoundsAndWallsItsFreeSides) {
    // A cross with a filled north-west corner; the east arm has no shore to its south.
    Boot(R"({0,0,0}, {0,-1,0}, {-1,0,0}, {0,1,0}, {1,0,0}, {-1,-1,0},
            {-1,-2}, {0,-2}, {-2,-1}, {1,-1}, {-2,0}, {2,0}, {-1,1}, {0,2})");

    // The neighbours come in the order north, west, south, east, the same as in `Walls`; north is
    // y - 1.
    EXPECT_EQ(Tile("0_0").GetAroundKey(), (std::array<std::string, 4>{"0_-1", "-1_0", "0_1", "1_0"}));
    EXPECT_NEAR(distance(Tile("-1_-1").pointParent->position(), Vec3(-5.98f, 2, 5.98f)), 0, 1e-4f);
    EXPECT_FALSE(Road("0_0").at("Plain/road_00/Object001")->active_self());

    // North is +z and west is -x, so a tile walled "NW" is rounded toward (-1, 0, 1). The east arm
    // reads "NE" and not "NES" because `1_1` is not in the layout, and a side with nothing beyond
    // it gets no wall.
    const struct {
        const char* tile;
        const char* walls;
        Vec3 rounded_toward;
    } corners[] = {
        {"-1_-1", "NW", {-1, 0, 1}}, {"0_-1", "NE", {1, 0, 1}}, {"-1_0", "WS", {-1, 0, -1}}, {"1_0", "NE", {1, 0, 1}}};
    for (const auto& corner : corners) {
        SCOPED_TRACE(corner.tile);
        EXPECT_EQ(Walls(corner.tile), corner.walls);
        ASSERT_EQ(ShapeOf(corner.tile), Shape::单圆角道路);
        // The corner piece is modelled with its round side toward (-1, 0, 1). Turning that
        // direction by the piece's rotation tells where the round side ended up.
        EXPECT_NEAR(distance(Road(corner.tile).at("OneCorner")->rotation() * Vec3(-1, 0, 1), corner.rounded_toward), 0,
                    1e-4f);
    }

    // The six surfaces have become one, which nobody can bump into.
    constexpr float overhang = 0.024f;  // Of the two outer tops together.
    const Ref<Object> ground = find_object("Island1Ground");
    ASSERT_TRUE(ground);
    EXPECT_FALSE(ground->get<Collider>());
    // The land spans columns -1 to 1, so the width is 3 * 5.98 + 0.024 = 17.964.
    EXPECT_NEAR(ground->require<MeshRenderer>()->mesh()->bounds.size().x, 3 * 5.98f + overhang, 0.01f);
    // The tile must have given up its own renderer, or the ground would be drawn twice.
    EXPECT_FALSE(Road("0_0").get_in_children<MeshRenderer>());
}

TEST_F(MapTest, AnUnlockBringsTheTileInPieceByPiece) {
    Boot(R"({0,0,0}, {0,-1}, {-1,0}, {0,1,5}, {1,-1}, {1,1,5}, {2,0,5},
            {1,0,5, {"rock_slot", "", "home_intro"}, {"meadow/bush"}})");
    // The east and south neighbours are still locked, and a locked tile is walled off just as
    // shore is.
    EXPECT_EQ(Walls("0_0"), "NWSE");
    // `1_0` touches the open `0_0` and is on offer; `2_0` touches only the locked `1_0` and is
    // not.
    EXPECT_EQ(Placeholders("1_0"), 1);
    EXPECT_EQ(Placeholders("2_0"), 0);

    Tile("1_0").UnLockRoad();
    Tile("0_1").UnLockRoad();
    // A second unlock of the same tile must change nothing, which the count of two buildings below
    // would show.
    Tile("1_0").UnLockRoad();
    // The checks follow the arrival at 0.45, 0.65 and 1.0 seconds after the unlock: first the
    // objects exist at scale 0, then the bush is full size, then the building.
    wait(0.45f);
    ASSERT_EQ(Tile("1_0").buildingObj.size(), 2u);
    const BuildingObj& rock = *Tile("1_0").buildingObj[0];
    const BuildingObj& second = *Tile("1_0").buildingObj[1];
    EXPECT_EQ(second.index, 2) << "an empty entry keeps its place, which is part of the saved keys";
    // The 3, 1 and 2 are `rock_lv`, `island` and `rock_type` of the fixture's row, carried over to
    // the building.
    EXPECT_EQ(std::tuple(rock.inherent_Level, rock.landId, rock.inherent_rock_type, rock.isUnLock),
              std::tuple(3, 1, 2, true));
    EXPECT_EQ(Walls("0_0"), "NWSE") << "the walls wait for the new ground";

    const Object& bush = Tile("1_0").otherBuildObj.at(0)->object();
    EXPECT_EQ(bush.local_scale().x, 0);
    wait(0.2f);
    EXPECT_EQ(bush.local_scale().x, 1);
    EXPECT_EQ(second.object().local_scale().x, 0);
    wait(0.35f);
    EXPECT_EQ(second.object().local_scale().x, 1);

    // South and east are open now, so their walls are gone, and the two walls left meet in one
    // rounded corner.
    EXPECT_EQ(Walls("0_0"), "NW");
    EXPECT_EQ(ShapeOf("0_0"), Shape::单圆角道路);
    ASSERT_EQ(ShapeOf("1_0"), Shape::双圆角道路);
    // The tile has land only to its west, so both of its rounded corners must face east, which is
    // +x.
    EXPECT_NEAR(Road("1_0").at("TwoCorners")->forward().x, 1, 1e-4f);
    EXPECT_EQ(Placeholders("1_0"), 0);
    EXPECT_EQ(Placeholders("2_0"), 1);
    // `1_1` borders on both `1_0` and `0_1`, which were opened together, and must still be offered
    // once.
    EXPECT_EQ(Placeholders("1_1"), 1) << "beside two new tiles";
}

TEST_F(MapTest, BridgesJoinTheLandAndWharvesLieOffItsCoast) {
    Boot(R"({0,0,0}, {-1,0}, {0,1}, {0,-1,0, road = "FisherDock"}, {1,0,5, road = "bridge_across"}, {2,0,0})");
    Tile("1_0").UnLockRoad();
    wait(1);
    // No wall stands to the north or east: the wharf and the bridge count as a way on, although
    // neither is plain ground.
    EXPECT_EQ(Walls("0_0"), "WS");
    // The bridge has nothing to its north and south in the layout, and being a bridge it shows no
    // walls at its ends either.
    EXPECT_EQ(Walls("1_0"), "");
    EXPECT_FALSE(Tile("1_0").GetShowBoxForRoad());
    EXPECT_TRUE(Tile("0_-1").GetShowBoxForRoad());
}

TEST_F(MapTest, AFaultInTheLayoutCostsOnlyItsOwnTiles) {
    // `mapData4` is the file of column 4 - 3 = 1, so `1_0` keeps its row in the table but loses
    // its layout. The shore at y = 9 lies outside the seven by seven field.
    Boot(R"({0,0,0}, {-1,0,0, {"home_intro", "nothing", "home_intro"}}, {1,0,0}, {0,9})", "files.mapData4 = nil");

    const std::vector<std::string> errors = logged.take_errors();
    ASSERT_EQ(errors.size(), 5u) << testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "nothing");
    EXPECT_EQ(errors[1], "-1_0");
    // The list has three entries, yet one building comes of it: the unknown name gives none, and
    // the repeated one does not give a second.
    EXPECT_EQ(Tile("-1_0").buildingObj.size(), 1u);
    // The tile to the west has faulty objects but sound ground, so no wall is needed there.
    EXPECT_EQ(Walls("0_0"), "E") << "the tile whose column is missing has no ground";
}

TEST_F(MapTest, ThePlayerComesBackByTheHouseAndIsUrgedOnOnce) {
    Boot("{0,0,0}");
    const Vec3 first_spawn = Player::Instance->modelObj->position();

    // The level and the flag are set before `ResetPlayer`, which then has a house to bring the
    // player to.
    MainCityDataManager::SetMainCityData_LV(1);
    CreateMap::isPlayerBirth = true;
    CreateMap::Instance->ResetPlayer();
    wait(1.9f);
    // After 1.9 seconds the player has not moved yet; by 3.2 seconds they stand more than one unit
    // away, active, with the popup open.
    EXPECT_NEAR(distance(Player::Instance->modelObj->position(), first_spawn), 0, 0.01f);
    wait(1.3f);
    EXPECT_GT(distance(Player::Instance->modelObj->position(), first_spawn), 1);
    EXPECT_TRUE(Player::Instance->modelObj->is_active());
    EXPECT_TRUE(UIPoPup::I().isShow());
    // The flag is down again, so that a later reset does not urge the player a second time.
    EXPECT_FALSE(CreateMap::isPlayerBirth);
}

}  // namespace
}  // namespace game
