/// Shows a mesh. Any number of them are batched, whatever their meshes and colours.
#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class BakedMesh;
struct Lighting;
struct Mesh;

enum class ShadowRole {
    automatic,  ///< What stands above the ground casts a shadow; what lies on it receives them.
    floor,      ///< Receives at any height and casts none: a deck, a platform.
    none,
};
inline std::array<std::string_view, 3> enum_names(ShadowRole) {
    return {"automatic", "floor", "none"};
}

class MeshRenderer : public Renderer {
public:
    MeshRenderer();
    ~MeshRenderer() override;
    void describe(Fields& fields) override;

    /// Shared with everything else that shows this model; may be null.
    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void set_mesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    /// A copy for this renderer alone, made on first use. Call its `changed()` after editing.
    Mesh& own_mesh();

    /// The first material, which others may share; a plain white one is made if there is none.
    const SharedMaterial& material();
    void set_material(SharedMaterial material);
    /// One for each section of the mesh; the last also serves any further sections.
    const std::vector<SharedMaterial>& materials() const { return materials_; }
    void set_materials(std::vector<SharedMaterial> materials) { materials_ = std::move(materials); }
    /// A copy of the first material for this renderer alone, made on first use.
    Material& own_material();

    ShadowRole shadows = ShadowRole::automatic;

    Bounds world_bounds() override;
    void paint(Painter& painter) override;
    MeshRenderer* as_mesh_renderer() override { return this; }

    /// For the drawing loop: the mesh as it now stands in that light, and the word that it is far out of sight.
    BakedMesh& baked(const Lighting& lighting);
    void drop_baked();

protected:
    void on_disable() override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Mesh> own_mesh_;
    std::vector<SharedMaterial> materials_;
    SharedMaterial own_material_;
    std::unique_ptr<BakedMesh> baked_;
    Bounds bounds_;
    std::uint64_t bounds_revision_ = 0;
    std::uint32_t bounds_stamp_ = 0;
};

}  // namespace engine
