/// Calls that draw the frame, with the real renderer and no display.
#include "call.h"
#include "engine/render/drawing.h"
#include "engine/scene/frame.h"
#include "run.h"

namespace drive {
namespace {

Json draw() {
    engine::DrawStats stats;
    const double spent = milliseconds_of([&] {
        stats = engine::draw_frame();
        // Belongs to the timed part, so `ms` includes it.
        engine::finish_drawing();
    });
    return {{"ms", spent}, {"draw_calls", stats.draw_calls}, {"triangles", stats.triangles}};
}

engine::Connection recording = engine::Connection::none;
Json frames = Json::array();

void record_frames(std::optional<int> draw_every) {
    // Ends an earlier recording, so that a second call replaces it and no step is recorded twice.
    // Frames already gathered stay.
    Run::current().stepped.disconnect(recording);
    recording = Run::current().stepped.connect(engine::no_owner, [every = draw_every.value_or(0)](double logic_ms) {
        // With 3, steps 3, 6 and 9 are drawn, and the others hold only `logic_ms`. Nil becomes 0,
        // which draws nothing and which the first test keeps out of the division.
        Json frame = every > 0 && engine::step_count() % every == 0 ? draw() : Json::object();
        frame["logic_ms"] = logic_ms;
        frames.push_back(std::move(frame));
    });
}

Json take_frames() {
    Run::current().stepped.disconnect(recording);
    // Leaves an empty list behind for the next recording.
    return std::exchange(frames, Json::array());
}

const Call calls[] = {
    {"draw", draw},
    {"screenshot", engine::save_screenshot},
    {"record_frames", record_frames},
    {"frames", take_frames},
};

}  // namespace
}  // namespace drive
