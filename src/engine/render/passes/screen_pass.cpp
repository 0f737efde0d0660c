#include "engine/render/passes/screen_pass.h"

#include "engine/render/renderer.h"
#include "engine/scene/roster.h"

#include <algorithm>

namespace engine {
namespace {

/// Models in panels are seen from the front, so that is where their light comes from, in every world.
const Lighting studio{.direction = {0.45f, -0.55f, 0.70f},
                      .sun = {0.36f, 0.35f, 0.31f},
                      .sky = {0.72f, 0.73f, 0.77f},
                      .bounce = {0.54f, 0.52f, 0.58f}};

/// The sibling indices from the top of the scene down, which compare in the order of the tree.
std::vector<int> place_in_tree(Ref<Object> object) {
    std::vector<int> place;
    for (; object; object = object->parent()) place.insert(place.begin(), object->sibling_index());
    return place;
}

}  // namespace

void ScreenPass::gather() {
    roots_.clear();
    Renderer::running().each([&](Renderer& renderer) {
        if (renderer.on_screen()) roots_.emplace_back(renderer);
    });
    std::ranges::stable_sort(roots_, {}, [](const Ref<Renderer>& root) { return place_in_tree(root->object()); });
}

bool ScreenPass::holds(const Object& object) const {
    return std::ranges::any_of(roots_, [&](const Ref<Renderer>& root) { return object.is_under(root->object()); });
}

void ScreenPass::enqueue(Renderer& renderer, const BatchPainter::Frame& frame) {
    waiting_.emplace(std::pair(renderer.sorting_layer, renderer.sorting_order), Waiting{renderer, frame});
}

void ScreenPass::draw(gl::Device& device, LayerMask mask) {
    const View view = View::of_screen(screen_size());
    painter_.begin(view, studio, [this](Renderer& renderer, const BatchPainter::Frame& frame) {
        if (renderer.on_screen()) return;  // It has its own turn.
        if (renderer.sorting_layer != 0 || renderer.sorting_order != 0)
            enqueue(renderer, frame);
        else
            painter_.paint(renderer, frame);
    });
    for (const Ref<Renderer>& root : roots_)
        if (mask >> root->object().layer() & 1) enqueue(*root, {});
    while (!waiting_.empty()) {
        const Waiting next = waiting_.extract(waiting_.begin()).mapped();
        if (next.renderer) painter_.paint(*next.renderer, next.frame);
    }
    device.world_to_clip = view.world_to_clip();
    painter_.flush(device);
}

}  // namespace engine
