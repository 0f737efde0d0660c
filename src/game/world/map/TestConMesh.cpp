/*
 * Bakes the given objects' meshes, each by its world matrix, into one mesh on this component's
 * object.
 */
#include "game/world/map/TestConMesh.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {

REGISTER_COMPONENT(TestConMesh);

void TestConMesh::合并网格(const std::vector<Ref<Object>>& sources) {
    std::vector<PlacedMesh> pieces;
    Ref<MeshRenderer> first;
    for (const Ref<Object>& source : sources) {
        const Ref<MeshRenderer> renderer = source->get<MeshRenderer>();
        if (!renderer || !renderer->mesh()) {
            log::warning("{} has no mesh to merge", source->path());
            continue;
        }
        if (!first) first = renderer;
        pieces.push_back({renderer->mesh().get(), source->world_matrix()});
        source->set_active(false);
    }
    // With no usable source the object keeps whatever mesh it had.
    if (!first) return log::warning("Nothing to merge into {}", object().path());

    const Ref<MeshRenderer> merged = object().get_or_add<MeshRenderer>();
    merged->set_mesh(combine_meshes(pieces));
    merged->set_materials(first->materials());
    // Comes after the loop, so that the object ends up switched on even if it was among the
    // sources.
    object().set_active(true);
}

}  // namespace game
