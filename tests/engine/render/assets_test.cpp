/*
 * Checks combined meshes, shared materials and decoded pictures by reading the resulting objects
 * directly, without drawing anything.
 */
#include "engine/assets/assets.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using RenderAssets = EngineTest;

TEST_F(RenderAssets, CombinedMeshesKeepPlacesSectionsAndOutsides) {
    const auto cube = cube_mesh();
    // The second cube is mirrored and stretched by -2 about x = 5, so it covers x from 4 to 6.
    const PlacedMesh pieces[] = {{cube.get(), Mat4(1)}, {cube.get(), compose({5, 0, 0}, no_rotation, {-2, 1, 1})}};
    const auto both = combine_meshes(pieces, false);
    EXPECT_EQ(both->bounds.max, Vec3(6, 0.5f, 0.5f));
    ASSERT_EQ(both->section_count(), 2u);
    EXPECT_EQ(both->section(1).size(), cube->indices.size());

    // Normals worked out from the winding must equal the stored ones, so the triangles of a
    // mirrored piece have to be turned round too. The loop starts at the second cube's first
    // vertex.
    Mesh from_winding = *both;
    from_winding.recompute_normals();
    for (std::size_t i = cube->positions.size(); i < both->positions.size(); ++i) {
        EXPECT_GT(dot(both->normals[i], both->positions[i] - Vec3(5, 0, 0)), 0);
        EXPECT_EQ(from_winding.normals[i], both->normals[i]);
    }

    // changed() checks the indices, and 1000 lies beyond the last vertex.
    both->indices[0] = 1000;
    EXPECT_THROW(both->changed(), std::invalid_argument);
}

TEST_F(RenderAssets, MaterialsAreSharedUntilOneTakesItsOwn) {
    assets::replace_description("materials/test", "return { color = '#FF0000' }");
    const auto renderer = [] {
        return make("return object 'a' { MeshRenderer { material = 'materials/test' } }")->get<MeshRenderer>();
    };
    const Ref<MeshRenderer> first = renderer(), second = renderer();
    first->material()->queue = 2001;
    EXPECT_EQ(second->material()->queue, 2001);
    // The first renderer gets a copy: the new colour stays with it, while the queue set on the
    // shared material comes along.
    first->own_material().color = Color{};
    EXPECT_EQ(second->material()->color, Color::hex("#FF0000"));
    EXPECT_EQ(first->material()->queue, 2001);
}

TEST_F(RenderAssets, PicturesAreScaledAndPremultiplied) {
    const auto picture = Texture::decode(
        R"(<svg width="8" height="4"><rect width="8" height="2" fill="#f00" fill-opacity="0.5"/></svg>)", "half", 2);
    EXPECT_EQ(picture->size(), Int2(16, 8));
    // Scaled by 2, the red half covers rows 0 to 3 from the top, and its red is stored as 1 * 0.5.
    EXPECT_NEAR(picture->pixel(15, 3).r, 0.5f, 0.01f);
    EXPECT_EQ(picture->pixel(15, 5).a, 0);
    EXPECT_THROW(Texture::decode("not a picture"), std::runtime_error);
}

}  // namespace
}  // namespace engine
