/*
 * Counts frames and, once the interval has passed, shows their average rate in a coloured label.
 */
#include "game/core/logging/FPS.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"

namespace game {

REGISTER_COMPONENT(FPS);

void FPS::describe(Fields& fields) {
    fields.required("label", label_);
    fields("f_UpdateInterval", f_UpdateInterval);
}

void FPS::on_start() {
    object().keep_across_scenes();
    since_ = Clock::now();
}

void FPS::update() {
    ++frames_;
    const float elapsed = std::chrono::duration<float>(Clock::now() - since_).count();
    if (elapsed <= f_UpdateInterval) return;
    // Dividing by the measured time, not the interval, allows for a late frame: 30 frames in 0.6
    // seconds give 50, which is still yellow.
    f_Fps = static_cast<float>(std::exchange(frames_, 0)) / elapsed;
    since_ = Clock::now();

    label_->set_text(fmt::format("FPS:{:.2f}", f_Fps));
    label_->set_color(f_Fps > 50 ? Color{0, 1, 0} : f_Fps > 40 ? Color{1, 1, 0} : Color{1, 0, 0});
}

}  // namespace game
