/*
 * Checks the mesh components and tools on shapes small enough to work out by hand: a cube, a
 * square and single triangles. Scenes come from short scripts passed to `make`, and components act
 * only as frames are stepped, so a test changes something, steps, and then reads the result. The
 * merging and clamping tests call static functions and need no frames. Expected numbers follow
 * from the positions, scales and index lists given in each test.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/ribbon.h"
#include "game/world/meshes/MergeUtils.h"
#include "game/world/meshes/MeshHandles.h"
#include "game/world/meshes/MeshTools.h"
#include "game/world/meshes/ModifyColor.h"
#include "platform/random.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using MeshesTest = EngineTest;

TEST_F(MeshesTest, ABlockBendsByItsCurveAndFollowsItsHandles) {
    // Gives the mesh to the renderer before the first step, so that `BlockMesh` has it when its
    // frames run. Returns the renderer because the bent mesh is read from there, not from the one
    // passed in.
    const auto block = [](std::shared_ptr<Mesh> mesh) {
        const auto object =
            make(R"(return object "block" { MeshRenderer {}, BlockMesh { VerticeObj = object "h" {} } })");
        object->get<MeshRenderer>()->set_mesh(std::move(mesh));
        step(2);
        return object->get<MeshRenderer>();
    };
    const auto cube = cube_mesh();
    const Ref<MeshRenderer> bent = block(cube);
    // The cube runs from -0.5 to 0.5. Bending lifts its top to 1 and leaves its bottom where it
    // was.
    EXPECT_EQ(bent->mesh()->bounds.min.y, -0.5f);
    EXPECT_EQ(bent->mesh()->bounds.max.y, 1);
    EXPECT_EQ(cube->bounds.max.y, 0.5f) << "the shared mesh is left alone";
    // Handles stand in vertex order, so moving child 3 moves vertex 3.
    bent->object().child(3)->set_local_position({0, 7, 0});
    step();
    EXPECT_EQ(bent->mesh()->positions[3], Vec3(0, 7, 0));

    // This mesh has no height. Placing its vertices on the curve by their share of the height
    // would divide 0 by 0, and the resulting NaN would not compare equal to the old positions.
    const auto flat = std::make_shared<Mesh>();
    flat->positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    flat->indices = {0, 1, 2};
    EXPECT_EQ(block(flat)->mesh()->positions, flat->positions);
}

TEST_F(MeshesTest, APointReportsItsLocalPlaceOnceForEachMoveInTheWorld) {
    const Ref<Object> holder = make(R"(return object "holder" {
        object "point" { position = { 1, 0, 0 }, MeshEditorPoint { pointid = "a" } } })");
    std::vector<Vec3> reports;
    holder->at("point")->get<MeshEditorPoint>()->onMove.connect(no_owner, [&](const std::string& id, Vec3 place) {
        EXPECT_EQ(id, "a");
        reports.push_back(place);
    });
    step(2);
    // Only the parent moves, so the point's world place changes while its local place stays (1, 0,
    // 0). That one report is expected: none for the steps before the move, and none for the second
    // step after it.
    holder->set_position({0, 5, 0});
    step(2);
    EXPECT_THAT(reports, ElementsAre(Vec3(1, 0, 0)));
}

TEST_F(MeshesTest, MergingKeepsEverythingInPlaceWithItsMaterial) {
    for (const bool mergeAll : {false, true}) {
        // The cubes of a and c share the red material, b and d have colours of their own. With the
        // scale of 2, b's cube is centred 6 above the yard and reaches 7, and all four reach x =
        // 10 + 1, which gives the corner (11, 7, 1).
        const Ref<Object> yard = make(R"(return object "yard" { position = { 10, 0, 0 }, scale = 2,
            object "a" { MeshRenderer { material = "#FF0000" },
                object "b" { position = { 0, 3, 0 }, MeshRenderer { color = "#00FF00" } } },
            object "c" { MeshRenderer { material = "#FF0000" } }, object "d" { MeshRenderer { color = "#0000FF" } } })");
        for (const auto& renderer : yard->get_all_in_children<MeshRenderer>()) renderer->set_mesh(cube_mesh());

        const Ref<Object> combined = MergeUtils::MergeMesh(*yard, mergeAll, true);
        // The originals are gone and only the combined object is left.
        EXPECT_EQ(yard->child_count(), 1);
        std::vector<std::size_t> cubes;
        // Starts from the yard's own position, which lies inside the merged cubes and so cannot
        // widen the result.
        Bounds bounds = Bounds::around(yard->position(), Vec3(0));
        for (const auto& renderer : combined->get_all_in_children<MeshRenderer>()) {
            for (std::size_t i = 0; i < renderer->materials().size(); ++i) {
                // A cube has 12 triangles, so 36 indices in a section count as one cube.
                cubes.push_back(renderer->mesh()->section(i).size() / 36);
            }
            bounds.include(renderer->world_bounds().max);
        }
        // Merging all puts three sections on one renderer, while merging by material makes three
        // children. Both must list two red cubes, then one and one.
        EXPECT_EQ(combined->child_count(), mergeAll ? 0 : 3);
        EXPECT_THAT(cubes, ElementsAre(2, 1, 1));
        EXPECT_EQ(bounds.max, Vec3(11, 7, 1));
    }
}

TEST_F(MeshesTest, MergingIntoAParentWithAMeshOfItsOwnKeepsTheParent) {
    const Ref<Object> top = make(R"(return object "top" { MeshRenderer {},
        object "a" { MeshRenderer {}, object "b" { MeshRenderer {} } } })");
    for (const auto& renderer : top->get_all_in_children<MeshRenderer>()) renderer->set_mesh(cube_mesh());
    MergeUtils::MergeMesh2(*top, true);
    EXPECT_EQ(top->child_count(), 0);
    // Three cubes of 12 triangles each: the parent's own mesh is joined with those of its
    // descendants, which are then removed.
    EXPECT_EQ(top->get<MeshRenderer>()->mesh()->triangle_count(), 36);
}

TEST_F(MeshesTest, ALongEdgeIsSplitOnBothSidesAndAShortOneCollapses) {
    std::vector<Vec3> vertices{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::vector<Vec2> uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    MeshTools::Indices triangles{0, 1, 2, 0, 2, 3};
    // Edges have a direction. 0 to 2 occurs in the second triangle, while the first holds it as 2
    // to 0. 1 to 0 occurs in neither, although 0 to 1 does.
    EXPECT_EQ(MeshTools::_LineToTriangle(triangles, 0, 2), 1);
    EXPECT_EQ(MeshTools::_LineToTriangle(triangles, 1, 0), -1);
    // The upper limit must be at least twice the lower one. Otherwise the halves of a split edge
    // could be short enough to collapse, and the work might never end. An upper limit of 0 would
    // call for endless splitting.
    EXPECT_THROW(MeshTools::_ClampLineLength(vertices, triangles, 1, 1.9f), std::invalid_argument);
    EXPECT_THROW(MeshTools::_ClampLineLength(vertices, triangles, 0, 0), std::invalid_argument);

    // Only the diagonal, about 1.41 long, is over 1.2. Its midpoint becomes vertex 4 and both
    // triangles beside it are cut in two, so no gap opens along the edge. The midpoint's uv is
    // halfway as well.
    MeshTools::_ClampLineLength(vertices, triangles, 0.1f, 1.2f, &uv);
    EXPECT_THAT(triangles, ElementsAre(4, 1, 2, 0, 4, 3, 0, 1, 4, 4, 2, 3));
    EXPECT_EQ(uv.at(4), Vec2(0.5f));

    // Vertex 4 now lies about 0.07 from vertex 1, under the limit of 0.1. Both triangles that use
    // this edge vanish. The limit of 2 keeps the longer edge to vertex 3, about 1.34, from being
    // split in the same call.
    vertices[4] = {0.95f, 0.05f, 0};
    MeshTools::_ClampLineLength(vertices, triangles, 0.1f, 2, &uv);
    EXPECT_THAT(triangles, ElementsAre(0, 4, 3, 4, 2, 3));
}

TEST_F(MeshesTest, ClampingEndsOnAnyTriangles) {
    // The fixed seed makes a failing round repeatable.
    platform::Random random(1);
    for (int round = 0; round < 300; ++round) {
        std::vector<Vec3> vertices(6);
        for (Vec3& vertex : vertices) vertex = {random.range(0.0f, 4.0f), random.range(0.0f, 4.0f), 0};
        MeshTools::Indices triangles(12);
        // Indices are drawn independently, so triangles may repeat a vertex, overlap or share an
        // edge more than twice.
        for (auto& index : triangles) index = to_int(random.range(0.0f, 5.99f));
        // The lower limit cycles through 0, 0.25 and 0.5; the last is exactly half the upper one,
        // the tightest pair accepted.
        MeshTools::_ClampLineLength(vertices, triangles, round % 3 * 0.25f, 1);
        ASSERT_THAT(triangles, testing::Each(testing::Lt(vertices.size())));
    }
}

TEST_F(MeshesTest, APaletteEntryRecoloursEveryKindOfThing) {
    make(R"(return object "palette" { ModifyColorManager {} })");
    // The lists are matched by position: material a gets its `color` without an alpha, b gets its
    // `glow` with alpha 51, which is 51 / 255 = 0.2. "Own" also uses b but is listed as not
    // sharing it.
    const Ref<Object> scenery = make(R"(
        local a, b = { name = "a" }, { name = "b" }
        return object "scenery" {
            ModifyColor {
                gradient = { colors = { { 0, "#FF0000" }, { 1, "#00FF00" } } },
                materials = { a, b }, rendererColoPropertyName = { "color", "glow" },
                alphas = { 0, 51 }, useAlphas = { false, true },
                notShareMaterials = { ref "Own" }, notShareMaterialsPropertyName = { "color" },
                particleSystems = { ref "Sparks", ref "Unseen" }, trailRenderers = { ref "Trail" },
            },
            object "Shared" { MeshRenderer { materials = { a, b } } }, object "Own" { MeshRenderer { material = b } },
            object "Sparks" { Particles { color_over_life = { alphas = { { 0, 0 }, { 1, 1 } } } } },
            object "Unseen" { Particles { color_over_life = { alphas = { { 0, 0 } } } } },
            object "Trail" { Trail {} } })");
    step();
    // The gradient has entries 0 and 1 only. Green must remain after 2 and -1, so an index without
    // an entry changes nothing.
    for (const int index : {1, 2, -1}) ModifyColorManager::Instance->SetColor(index);
    step(3);

    const Color green = Color::hex("#00FF00"), faint = green.with_alpha(0.2f);
    const auto& shared = scenery->at("Shared")->get<MeshRenderer>()->materials();
    EXPECT_EQ(shared[0]->color, green);
    EXPECT_EQ(shared[1]->glow, faint);
    // The colour written for "Own" must not reach the shared b, so "Own" needs a copy of the
    // material.
    EXPECT_EQ(shared[1]->color, Color());
    EXPECT_EQ(scenery->at("Own")->get<MeshRenderer>()->material()->color, faint);
    // A straight fade from 0 to 1 would stand at 0.145 here, so the alpha keys are replaced along
    // with the colour. "Unseen", whose single key is 0, keeps that key.
    EXPECT_EQ(scenery->at("Sparks")->get<Particles>()->color_over_life->at(0.145f), green.with_alpha(0.96f));
    EXPECT_EQ(scenery->at("Unseen")->get<Particles>()->color_over_life->alphas.size(), 1);
    EXPECT_EQ(scenery->at("Trail")->get<Trail>()->end_color, green.with_alpha(0));
}

}  // namespace
}  // namespace game
