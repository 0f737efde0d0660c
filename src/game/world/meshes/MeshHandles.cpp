/*
 * Bends a mesh once at the start and from then on lets its vertices follow handle objects.
 * BlockMesh creates one handle for each vertex, and verticeItems and displacedVertices share that
 * order, so entry i of either belongs to vertex i. On each fixed update the handles are read back,
 * and the mesh is updated if one has moved.
 */
#include "game/world/meshes/MeshHandles.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace game {

REGISTER_COMPONENT(BlockMesh);
REGISTER_COMPONENT(BlockMeshVerticeItem);
REGISTER_COMPONENT(MeshEditorPoint);
REGISTER_COMPONENT(MeshOrder);

void BlockMeshVerticeItem::SetVertice(Vec3 ver, Ref<BlockMesh> blockMesh) {
    owner = std::move(blockMesh);
    object().set_local_position(ver);
}

void BlockMesh::describe(Fields& fields) {
    fields("DeformAxis", DeformAxis);
    fields("Refinecurve", Refinecurve);
    fields("Multiplier", Multiplier);
    fields("smallestY", smallestY);
    fields("largestY", largestY);
    fields.required("VerticeObj", VerticeObj);
}

void BlockMesh::on_start() {
    if (Refinecurve.empty()) Refinecurve = Curve::line(0, 0.5f);
    displacedVertices = object().require<MeshRenderer>()->own_mesh().positions;
    for (const Vec3& vertex : displacedVertices) {
        smallestY = std::min(smallestY, vertex.y);
        largestY = std::max(largestY, vertex.y);
    }
    // A second pass, since Displace needs the full range of heights.
    for (Vec3& vertex : displacedVertices) {
        vertex = Displace(vertex);
        verticeItems.push_back(instantiate(VerticeObj, object())->get_or_add<BlockMeshVerticeItem>());
        verticeItems.back()->SetVertice(vertex, this);
    }
    UpdateMesh();
}

Vec3 BlockMesh::Displace(Vec3 vertex) const {
    const float height = largestY - smallestY;
    // With heights from -1 to 3, a vertex at y = 1 has the share 0.5. A flat mesh would divide by
    // zero and gets 0.
    const float share = height > 0 ? (vertex.y - smallestY) / height : 0;
    vertex[static_cast<int>(DeformAxis)] += Refinecurve.at(share) * Multiplier;
    return vertex;
}

void BlockMesh::fixed_update() {
    bool moved = false;
    for (std::size_t i = 0; i < verticeItems.size(); ++i) {
        // The vertex of a destroyed handle stays where it was last.
        if (!verticeItems[i]) continue;
        const Object& handle = verticeItems[i]->object();
        const Vec3 place = handle.parent() == object() ? handle.local_position() : object().to_local(handle.position());
        moved |= std::exchange(displacedVertices[i], place) != place;
    }
    if (moved) UpdateMesh();
}

void BlockMesh::UpdateMesh() {
    Mesh& deformingMesh = object().require<MeshRenderer>()->own_mesh();
    deformingMesh.positions = displacedVertices;
    deformingMesh.recompute_normals();
}

void MeshEditorPoint::describe(Fields& fields) {
    fields("pointid", pointid);
}

void MeshEditorPoint::update() {
    if (object().position() == lastPosition) return;
    // The world position decides whether to report, yet the local one is sent, so moving a parent
    // reports an unchanged place.
    onMove.emit(pointid, object().local_position());
    lastPosition = object().position();
}

void MeshOrder::describe(Fields& fields) {
    fields("order", order);
}

void MeshOrder::on_start() {
    object().require<MeshRenderer>()->sorting_order = order;
}

}  // namespace game
