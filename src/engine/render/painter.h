/// Where canvases, texts, sprites and particles hand over their blended triangles, back to front.
#pragma once

#include "engine/base/math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct Material;
struct Mesh;
class Renderer;
class Texture;

struct PaintVertex {
    Vec3 position;
    Vec2 uv;
    Color color;  ///< Not premultiplied.
};

struct ClipRect {
    Vec2 min, max;
};

/// Everything but the vertices. Triangles are two-sided and unlit.
struct Paint {
    const Texture* texture = nullptr;  ///< None: plain colour. It must live until the frame has been drawn.
    Mat4 transform{1};             ///< From the vertices to the world; on the screen, to pixels from the bottom left.
    std::optional<ClipRect> clip;  ///< In the x and y of the vertices, before `transform`.
    bool grey = false;
    bool additive = false;
    bool on_top = false;  ///< In the world: not hidden by what stands in front.
    /// Above 0, a coverage texture holds distances: opacity = (texel - edge) * sharpness + 0.5.
    float sharpness = 0;
    float edge = 0.5f;
};

/// Hand over small pieces in painting order: those with like paints are gathered into few draw calls, across
/// renderers, wherever that changes no pixel.
class Painter {
public:
    virtual void triangles(const Paint& paint, std::span<const PaintVertex> vertices,
                           std::span<const std::uint32_t> indices) = 0;
    /// Four vertices each, in order round the edge.
    virtual void quads(const Paint& paint, std::span<const PaintVertex> corners) = 0;
    /// A small lit mesh that is somewhere else in each frame, such as a flying chip.
    virtual void mesh(const Mesh& mesh, const Mat4& transform, const Material& material) = 0;
    /// On the screen: draws a mesh, particles or any other renderer that lies inside a panel, at this point of the
    /// order, or by its own sorting layer and order if it has any. Its world units are pixels, as is `clip`.
    virtual void embed(Renderer& renderer, std::optional<ClipRect> clip = {}, float opacity = 1) = 0;

    /// The camera's place and turn; on the screen, one far in front that looks along z.
    virtual Vec3 eye() const = 0;
    virtual Quat eye_rotation() const = 0;
    /// How many pixels one world unit covers at a point.
    virtual float pixels_per_unit(Vec3 point) const = 0;

protected:
    ~Painter() = default;
};

}  // namespace engine
