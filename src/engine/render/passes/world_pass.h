/// Draws what one camera sees: the opaque meshes in a few calls, then the sea behind them, then all that is blended.
#pragma once

#include "engine/render/passes/batch_painter.h"
#include "engine/render/passes/sea_pass.h"
#include "engine/render/passes/shadow_pass.h"
#include "engine/scene/object.h"

#include <optional>
#include <tuple>
#include <vector>

namespace engine {

class MeshRenderer;
class ScreenPass;

class WorldPass {
public:
    void draw(gl::Device& device, const View& view, LayerMask mask, bool shadows, const ScreenPass& screen);

private:
    /// Something in sight; it lasts only while the frame is drawn.
    struct Sighting {
        std::tuple<int, int, int, float> order;
        Renderer* renderer;
        const BakedMesh::Section* section;  ///< Null for a renderer that paints itself.
        bool at_edge;
    };

    struct Group {
        gl::Style style;
        std::vector<gl::Vertex> vertices;
    };

    void look_at(Renderer& renderer, const ScreenPass& screen);
    void look_at_mesh(MeshRenderer& renderer, const ScreenPass& screen);
    float depth_of(const Bounds& bounds) const { return dot(bounds.center() - view_.position, forward_); }
    std::vector<gl::Vertex>& group_for(const Texture* texture, bool shadowed);
    void draw_opaque(gl::Device& device);
    void draw_blended(gl::Device& device);

    View view_;
    Vec3 forward_{0};
    Frustum frustum_{Mat4(1)};
    Lighting lighting_;
    bool shadows_on_ = false;
    std::optional<float> sea_level_;

    std::vector<Sighting> opaque_, blended_;
    std::vector<Group> groups_;
    ShadowPass shadows_;
    SeaPass sea_;
    BatchPainter painter_;
};

}  // namespace engine
