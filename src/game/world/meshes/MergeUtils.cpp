/*
 * Collects the mesh renderers below an object, expresses each mesh in that object's space and
 * combines them. MergeMesh sorts them by material first, builds one child for each material under
 * a new object and, if asked, hands that object to MergeMesh2, which folds its children into a
 * single mesh. The pieces only point to the source meshes, so sources are destroyed after the
 * combining.
 */
#include "game/world/meshes/MergeUtils.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace game {
namespace {

constexpr char combined_name[] = "Combine";

struct Batch {
    SharedMaterial material;
    std::vector<PlacedMesh> pieces;
};

std::vector<Ref<MeshRenderer>> RenderersWithMesh(const Object& parent) {
    std::vector<Ref<MeshRenderer>> renderers = parent.get_all_in_children<MeshRenderer>();
    std::erase_if(renderers, [](const Ref<MeshRenderer>& renderer) { return !renderer->mesh(); });
    return renderers;
}

/// The renderer's mesh, in the space of an object above it.
PlacedMesh PlacedIn(const Object& parent, const MeshRenderer& renderer) {
    Mat4 transform(1);
    // Each step up multiplies from the left, so the link nearest to the parent is applied last.
    // Without turning or scaling, an offset of 2 below a link offset by 3 ends up at 5. A renderer
    // on the parent itself keeps the identity.
    for (Ref<Object> link = renderer.object(); link != parent; link = link->parent()) {
        transform = compose(link->local_position(), link->local_rotation(), link->local_scale()) * transform;
    }
    return {renderer.mesh().get(), transform};
}

/// Materials go by name. Those that have none go by their looks.
bool Same(const Material& a, const Material& b) {
    return a.name.empty() ? a == b : a.name == b.name;
}

std::vector<Batch> GroupByMaterial(const Object& parent) {
    std::vector<Batch> batches;
    for (const Ref<MeshRenderer>& renderer : RenderersWithMesh(parent)) {
        const SharedMaterial& material = renderer->material();
        auto batch = std::ranges::find_if(batches, [&](const Batch& b) { return Same(*b.material, *material); });
        if (batch == batches.end()) batch = batches.insert(batch, {material, {}});
        batch->pieces.push_back(PlacedIn(parent, *renderer));
    }
    return batches;
}

}  // namespace

Ref<Object> MergeUtils::MergeMesh(Object& parent, bool mergeAll, bool deleteChildren) {
    const std::vector<Batch> batches = GroupByMaterial(parent);
    const Ref<Object> combined = Object::create(combined_name, parent);
    for (const Batch& batch : batches) {
        const Ref<MeshRenderer> renderer = Object::create(batch.material->name, combined)->add<MeshRenderer>();
        renderer->set_mesh(combine_meshes(batch.pieces));
        renderer->set_material(batch.material);
        renderer->shadows = ShadowRole::floor;
    }
    if (mergeAll) MergeMesh2(*combined, false);
    // Backwards, because destroying a child at once shifts those after it.
    for (int i = parent.child_count() - 1; deleteChildren && i >= 0; --i) {
        if (parent.child(i)->name() != combined_name) parent.child(i)->destroy_now();
    }
    return combined;
}

void MergeUtils::MergeMesh2(Object& parent, bool mergeSubMeshes) {
    const std::vector<Ref<MeshRenderer>> renderers = RenderersWithMesh(parent);
    std::vector<SharedMaterial> materials;
    std::vector<PlacedMesh> pieces;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // The two lists grow together, so with separate sections, section i gets material i.
        materials.push_back(renderer->material());
        pieces.push_back(PlacedIn(parent, *renderer));
    }
    const Ref<MeshRenderer> merged = parent.get_or_add<MeshRenderer>();
    merged->set_mesh(combine_meshes(pieces, mergeSubMeshes));
    merged->set_materials(std::move(materials));
    // The parent may be in the list itself; its renderer now holds the result and must stay.
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // One that was nested in another has gone with it.
        if (renderer && &renderer->object() != &parent) renderer->object().destroy_now();
    }
}

}  // namespace game
