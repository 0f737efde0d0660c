/*
 * Holds a mesh and its materials, shared with others until `own_mesh` or `own_material` puts a
 * private copy in their place. World bounds and baked geometry are derived from these and kept
 * between calls; disabling the renderer drops the baked part.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/passes/baked_mesh.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("mesh", mesh_);
    fields("materials", materials_);
    SharedMaterial first;
    fields("material", first);
    // A single material replaces the first of the list read above it, and a colour then goes into
    // a private copy, leaving other holders of that material untouched.
    if (first) set_material(first);
    if (fields.has("color")) fields("color", own_material().color);
    fields("shadows", shadows);
}

Mesh& MeshRenderer::own_mesh() {
    // The copy is made once and reused, until a different mesh has been put in its place.
    if (!own_mesh_ || own_mesh_ != mesh_) mesh_ = own_mesh_ = std::make_shared<Mesh>(mesh_ ? *mesh_ : Mesh{});
    return *own_mesh_;
}

const SharedMaterial& MeshRenderer::material() {
    if (materials_.empty() || !materials_[0]) set_material(std::make_shared<Material>());
    return materials_[0];
}

void MeshRenderer::set_material(SharedMaterial material) {
    if (materials_.empty()) materials_.emplace_back();
    materials_[0] = std::move(material);
}

Material& MeshRenderer::own_material() {
    // Calling `material()` first ensures that slot 0 exists and is filled.
    if (material().get() != own_material_.get())
        materials_[0] = own_material_ = std::make_shared<Material>(*material());
    return *own_material_;
}

Bounds MeshRenderer::world_bounds() {
    if (!mesh_) return Bounds::around(object().position(), Vec3(0));
    const std::uint32_t stamp = object().change_stamp();
    // Edits to the mesh show up here only once `changed()` has given it a new revision.
    if (stamp != bounds_stamp_ || mesh_->revision != bounds_revision_) {
        bounds_ = mesh_->bounds.transformed(object().world_matrix());
        bounds_stamp_ = stamp;
        bounds_revision_ = mesh_->revision;
    }
    return bounds_;
}

void MeshRenderer::paint(Painter& painter) {
    painter.embed(*this);
}

BakedMesh& MeshRenderer::baked(const Lighting& lighting) {
    static const Mesh nothing;
    // Shared by all renderers and refilled at each call, to save allocations.
    static std::vector<const Material*> materials;
    materials.clear();
    for (const SharedMaterial& material : materials_) materials.push_back(material.get());
    if (!baked_) baked_ = std::make_unique<BakedMesh>();
    baked_->refresh(mesh_ ? *mesh_ : nothing, object().world_matrix(), materials, lighting, shadows);
    return *baked_;
}

void MeshRenderer::drop_baked() {
    baked_.reset();
}

void MeshRenderer::on_disable() {
    Renderer::on_disable();
    drop_baked();
}

}  // namespace engine
