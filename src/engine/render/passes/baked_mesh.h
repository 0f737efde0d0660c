/// A mesh as it stands in the world: moved, lit and coloured on the processor, and kept until any of that changes.
/// All baked meshes have one vertex format, which is why hundreds of them fit in one draw call.
#pragma once

#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/passes/gl.h"
#include "engine/render/passes/waterline.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Mesh;
struct View;

enum class ShadowRole;

class BakedMesh {
public:
    struct Face {
        gl::Vertex corners[3];
        float normal[3];  ///< Not of unit length.
        bool casts;
    };

    struct Section {
        Material material;
        std::vector<Face> standing;
        std::vector<Face> ground;  ///< The faces that shadows fall on.

        bool blended() const {
            return material.blending != Blending::opaque || material.color.a < 1 || material.on_top;
        }
    };

    /// Bakes again if anything differs from the last time. The last material serves for all further sections.
    void refresh(const Mesh& mesh, const Mat4& transform, std::span<const Material* const> materials,
                 const Lighting& lighting, ShadowRole role);

    std::span<const Section> sections() const { return sections_; }
    /// Where its opaque faces meet a sea at this level.
    const Waterline& waterline(float sea_level);

private:
    void bake_section(Section& section, const Mesh& mesh, std::span<const std::uint32_t> indices) const;

    std::uint64_t revision_ = 0;
    Mat4 transform_{1};
    Lighting lighting_;
    ShadowRole role_{};
    std::vector<Section> sections_;
    std::optional<Waterline> waterline_;
};

/// Drops the faces that a view cannot see. This is far cheaper than letting a software renderer find out.
class FaceCuller {
public:
    explicit FaceCuller(const View& view);
    /// `at_edge`: whether some of the faces may lie outside the picture.
    void append_visible(std::span<const BakedMesh::Face> faces, bool two_sided, bool at_edge,
                        std::vector<gl::Vertex>& to) const;

private:
    bool outside(const BakedMesh::Face& face) const;

    Vec4 eye_;  ///< A point, or for an orthographic view the direction toward the camera with w = 0.
    Vec4 to_x_, to_y_, to_w_;
};

}  // namespace engine
