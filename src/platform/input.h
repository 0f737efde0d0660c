/// The finger and the keyboard as one step sees them. The mouse is the finger.
///
/// The window, the driver and tests feed events in at any time. Each step takes at most one change of the finger, so a
/// tap quicker than a step still shows as `began` in one step and `ended` in a later one.
#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace platform::input {

enum class Phase { began, moved, held, ended, cancelled };

struct Touch {
    Phase phase = Phase::began;
    glm::vec2 position{0, 0};  ///< Pixels from the bottom left.
    glm::vec2 delta{0, 0};     ///< Movement since the step before.

    bool is_down() const { return phase != Phase::ended && phase != Phase::cancelled; }
};

/// The first finger, from the step in which it lands to the step in which it lifts.
std::optional<Touch> touch();

bool touch_began();
bool touch_down();
/// Where the finger is, or last was.
glm::vec2 touch_position();

struct Wheel {
    glm::vec2 position{0, 0};  ///< Of the mouse.
    glm::vec2 notches{0, 0};   ///< Up and right are positive.
};

/// Nothing in a step in which the mouse wheel has not turned.
std::optional<Wheel> wheel();

/// Letters and digits are their own lower-case characters: `Key{'f'}`.
enum class Key : int {
    left = -4,
    right,
    up,
    down,
    backspace = '\b',
    tab = '\t',
    enter = '\r',
    escape = 27,
    space = ' '
};

bool key_pressed(Key key);  ///< Went down in this step. Backspace repeats while it is held.

/// The UTF-8 text typed since the step before.
const std::string& typed_text();

/// Moves on to the events of the next step. The app calls it first in every step.
void begin_step();

/// Forgets all state and all waiting events.
void reset();

namespace feed {

/// Puts the finger down, or moves it when it is down already.
void touch(glm::vec2 position);
void release();
/// Lifts the finger without it counting as a click.
void cancel();
void wheel(Wheel turn);
void key_press(Key key);
void text(std::string_view utf8);

/// Whether changes of the finger are still waiting. A step takes one.
bool touches_waiting();

}  // namespace feed
}  // namespace platform::input
