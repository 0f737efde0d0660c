/// Calls that draw the frame, with the real renderer and no display.
#include <chrono>

#include "call.h"
#include "engine/render/drawing.h"

namespace drive {
namespace {

Json draw() {
    const auto start = std::chrono::steady_clock::now();
    const engine::DrawStats stats = engine::draw_frame();
    engine::finish_drawing();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return {{"ms", spent.count()}, {"draw_calls", stats.draw_calls}, {"triangles", stats.triangles}};
}

const Call calls[] = {
    {"draw", draw},
    {"screenshot", engine::save_screenshot},
};

}  // namespace
}  // namespace drive
