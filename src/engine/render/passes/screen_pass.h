/// Paints the screen canvases, and what they embed, over everything else.
#pragma once

#include "engine/render/passes/batch_painter.h"
#include "engine/scene/object.h"

#include <map>
#include <tuple>
#include <vector>

namespace engine {

class ScreenPass {
public:
    /// Finds this frame's screen renderers.
    void gather();
    /// Whether an object belongs to the screen and not to the world.
    bool holds(const Object& object) const;
    void draw(gl::Device& device, LayerMask mask);

private:
    struct Waiting {
        Ref<Renderer> renderer;
        BatchPainter::Frame frame;
    };

    void enqueue(Renderer& renderer, const BatchPainter::Frame& frame);

    std::vector<Ref<Renderer>> roots_;
    std::multimap<std::pair<int, int>, Waiting> waiting_;  ///< By sorting layer and order.
    BatchPainter painter_;
};

}  // namespace engine
