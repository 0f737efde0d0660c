/// The painter that renderers are given: it clips their triangles and gathers them into few draw calls.
#pragma once

#include "engine/render/painter.h"
#include "engine/render/passes/baked_mesh.h"
#include "engine/render/view.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class BatchPainter final : public Painter {
public:
    /// What a panel imposes on a renderer inside it.
    struct Frame {
        std::optional<ClipRect> clip;
        float opacity = 1;
    };
    using Embed = std::function<void(Renderer&, const Frame&)>;

    /// With `embed` it paints the screen, where only meshes have depth.
    void begin(const View& view, const Lighting& lighting, Embed embed = {});
    void paint(Renderer& renderer, const Frame& frame);
    void section(const BakedMesh::Section& section);
    void flush(gl::Device& device);

    void triangles(const Paint& paint, std::span<const PaintVertex> vertices,
                   std::span<const std::uint32_t> indices) override;
    void quads(const Paint& paint, std::span<const PaintVertex> corners) override;
    void mesh(const Mesh& mesh, const Mat4& transform, const Material& material) override;
    void embed(Renderer& renderer, std::optional<ClipRect> clip, float opacity) override;
    Vec3 eye() const override { return view_.position; }
    Quat eye_rotation() const override { return view_.rotation; }
    float pixels_per_unit(Vec3 point) const override { return view_.pixels_per_unit(point); }

private:
    struct Batch {
        gl::Style style;
        std::vector<gl::Vertex> vertices;
        std::vector<ClipRect> areas;  ///< Of its pieces, in the picture.
        ClipRect whole_area;

        bool covers(const ClipRect& area) const;
    };

    void add_piece(const gl::Style& style);
    ClipRect area_of_piece() const;
    Batch& batch_for(const gl::Style& style, const ClipRect& area);

    View view_;
    Mat4 world_to_clip_{1};
    Lighting lighting_;
    std::optional<FaceCuller> culler_;
    Embed embed_;
    Frame frame_;
    std::vector<Batch> batches_;  ///< Kept between frames for their memory; the first `used_` count.
    std::size_t used_ = 0;
    std::vector<gl::Vertex> piece_, packed_;
    std::vector<std::uint32_t> quad_indices_;
    BakedMesh loose_mesh_;
};

}  // namespace engine
