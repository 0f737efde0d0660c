/*
 * Bakes models from short Lua descriptions and judges the meshes by geometry, not against stored
 * results. A shape fragment is wrapped into a whole description, evaluated and baked, and its
 * triangles are then measured for volume, normals and shared corners. Faulty descriptions and the
 * shipped models go through load_model instead, which covers asset paths and error messages as
 * well.
 */
#include "engine/assets/model.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string with_kit(const std::string& shape) {
    return "local m, white = import 'kit/model', '#FFFFFF' return " + shape;
}

Mesh bake(const std::string& shape) {
    return bake_model(assets::evaluate(with_kit(shape)));
}

/// Right only for a closed mesh whose triangles all face outward. Measured from off centre, so that holes show.
float volume(const Mesh& mesh) {
    // Sums the signed tetrahedra between each triangle and one fixed point. A triangle wound
    // inward counts as negative, and a hole makes the sum depend on that point, so it misses the
    // true volume.
    float sum = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.positions[mesh.indices[i + n]] - Vec3{3, 5, 7}; };
        sum += dot(corner(0), cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

TEST(Model, SolidsAreClosedAndFaceOutwardAlsoWhenMirrored) {
    // The volumes follow from the shapes. A box of 2 with bevel 1 shrinks to an octahedron of 4/3.
    // Four sides make a square of area 2, so the prism holds 2 * 2 and the cone 2 * 3 / 3. The
    // bevelled extrusion is two frustums of (4 + 2 + 1) * 0.5 / 3 each.
    const std::pair<std::string, float> solids[] = {
        {"m.box { 1, 2, 3, white }", 6},
        {"m.box { 2, 2, 2, white, bevel = 1 }", 4 / 3.f},
        {"m.prism { 1, 2, white, sides = 4 }", 4},
        {"m.cone { 1, 3, white, sides = 4 }", 2},
        {"m.torus { 2, 1, white, sides = 4 }", 16},
        {"m.ball { 1, white }", 2.536f},
        {"m.extrude { {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, white }", 6},
        {"m.extrude { {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 2, white }", 6},
        {"m.extrude { m.rectangle(2, 2), 1, white, bevel = 0.5 }", 7 / 3.f},
    };
    for (const auto& [solid, expected] : solids) {
        SCOPED_TRACE(solid);
        EXPECT_NEAR(volume(bake(solid)), expected, 0.01f);
        // A negative scale turns the winding inside out, so the bake has to reverse the triangles
        // or the volume comes out negative.
        EXPECT_NEAR(volume(bake("m.group { " + solid + ", scale = {-1, 1, 1} }")), expected, 0.01f);
        // Mirroring across two axes gives 2 * 2 copies, hence four times the volume.
        const Mesh four = bake("m.group { " + solid + ", at = {1, 2, 3}, turn = {10, 20, 30}, mirror = 'xz' }");
        EXPECT_NEAR(volume(four), 4 * expected, 0.05f);
        for (size_t i = 0; i < four.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return four.positions[four.indices[i + n]]; };
            ASSERT_GT(dot(four.normals[four.indices[i]], unit(cross(corner(1) - corner(0), corner(2) - corner(0)))),
                      0.99f);
        }
    }
}

TEST(Model, JitterFollowsItsSeedAndOpensNoCracks) {
    const Mesh rock = bake("m.ball { 1, white, detail = 1, jitter = 0.2, seed = 1 }");
    EXPECT_EQ(rock.positions, bake("m.ball { 1, white, detail = 1, jitter = 0.2, seed = 1 }").positions);
    EXPECT_NE(rock.positions, bake("m.ball { 1, white, detail = 1, jitter = 0.2, seed = 2 }").positions);
    // At least five triangles meet at each point of the ball, each with its own copy of the
    // corner. A copy moved differently from the others would lower the count and open a crack.
    for (Vec3 corner : rock.positions) EXPECT_GE(std::ranges::count(rock.positions, corner), 5);
}

TEST(Model, BadDescriptionsNameTheFileAndTheFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"m.box { 1, 1, 1, white, bevle = 0.1 }", "bevle"},     {"m.box { 1, 1, 1 }", "color"},
        {"m.group { m.box { 1, 0, 1, white } }", "above zero"}, {"m.extrude { {{0, 0}, {1, 1}}, 1, white }", "no area"},
        {"m.ball { 1, white, mirror = 'w' }", "mirror"},
    };
    int number = 0;
    for (const auto& [shape, fault] : cases) {
        const std::string path = "broken/model" + std::to_string(++number);
        assets::replace_description(path, with_kit(shape));
        EXPECT_THAT([&] { load_model(path); }, ThrowsMessage<ContentError>(AllOf(HasSubstr(path), HasSubstr(fault))));
    }
}

TEST(Model, EveryShippedModelBakesWithinTheTriangleBudget) {
    size_t count = 0;
    for (const std::string& file : assets::list("models")) {
        // A description without a shape is a family, whose models are listed under its own path.
        const bool is_family = assets::description(file)["shape"].is_nil();
        if (!is_family) load_model(file);  // A whole scene, such as the title's, has no budget.
        for (const std::string& path : is_family ? assets::list(file) : std::vector<std::string>()) {
            EXPECT_THAT(load_model(path)->triangle_count(), AllOf(testing::Gt(0u), testing::Le(1200u))) << path;
            ++count;
        }
    }
    // An empty listing would otherwise pass without checking anything.
    EXPECT_GT(count, 0u);
}

}  // namespace
}  // namespace engine
