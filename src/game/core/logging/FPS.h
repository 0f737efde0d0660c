/// Shows the frame rate in a corner of the screen: green when it is good, yellow when fair, red when poor.
#pragma once

#include <chrono>

#include "game/core/prelude.h"

namespace engine {
class Text;
}

namespace game {

class FPS : public Component {
public:
    void describe(Fields& fields) override;

    static inline float f_Fps = 0;
    float f_UpdateInterval = 0.5f;  ///< Seconds between readings.

private:
    using Clock = std::chrono::steady_clock;  ///< The machine's own: the game's clocks count steps.

    void on_start() override;
    void update() override;

    Ref<Text> label_;
    Clock::time_point since_;
    int frames_ = 0;
};

}  // namespace game
