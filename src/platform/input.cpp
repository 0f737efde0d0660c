/*
 * Turns input events into a snapshot that holds still for a whole step. The feed functions gather
 * into waiting, begin_step() moves that into current, and the queries outside feed read current.
 * Keys, text and wheel move over in one go, but touch changes leave their queue one per step, so a
 * quick tap still shows its beginning and its end.
 */
#include "platform/input.h"

#include <deque>
#include <set>
#include <utility>

namespace platform::input {
namespace {

struct Change {
    Phase phase;
    glm::vec2 position;
};

/// What has been fed and no step has taken yet.
struct Waiting {
    std::deque<Change> changes;
    // Last position fed, empty while nothing is down.
    std::optional<glm::vec2> finger;
    std::set<Key> keys_pressed;
    std::string text;
    std::optional<Wheel> wheel;
} waiting;

struct Current {
    std::optional<Touch> touch;
    glm::vec2 position{0, 0};
    std::set<Key> keys_pressed;
    std::string text;
    std::optional<Wheel> wheel;
} current;

std::optional<Touch> next_touch() {
    if (waiting.changes.empty()) {
        if (!touch_down()) return std::nullopt;
        return Touch{Phase::held, current.position};
    }
    const Change change = waiting.changes.front();
    waiting.changes.pop_front();
    // Measured from the last step's position, so a merged move from x = 10 through 14 to 20 gives
    // 10. A new touch gets zero, or it would jump from where the previous one ended.
    const glm::vec2 delta = change.phase == Phase::began ? glm::vec2(0) : change.position - current.position;
    return Touch{change.phase, change.position, delta};
}

void lift(Phase phase) {
    // Emptying the finger here means that a second release queues nothing.
    if (const auto position = std::exchange(waiting.finger, std::nullopt))
        waiting.changes.push_back({phase, *position});
}

}  // namespace

std::optional<Touch> touch() {
    return current.touch;
}

bool touch_began() {
    return current.touch && current.touch->phase == Phase::began;
}

bool touch_down() {
    return current.touch && current.touch->is_down();
}

glm::vec2 touch_position() {
    return current.position;
}

std::optional<Wheel> wheel() {
    return current.wheel;
}

bool key_pressed(Key key) {
    return current.keys_pressed.contains(key);
}

const std::string& typed_text() {
    return current.text;
}

void begin_step() {
    // Must come before the position is updated, since next_touch() compares with the last step.
    current.touch = next_touch();
    if (current.touch) current.position = current.touch->position;
    current.keys_pressed = std::exchange(waiting.keys_pressed, {});
    current.wheel = std::exchange(waiting.wheel, {});
    current.text = std::exchange(waiting.text, {});
}

void reset() {
    waiting = {};
    current = {};
}

namespace feed {

void touch(glm::vec2 position) {
    if (waiting.finger == position) return;
    // Touches at A, B and C within one step queue as began at A and moved to C.
    if (!waiting.changes.empty() && waiting.changes.back().phase == Phase::moved) {
        waiting.changes.back().position = position;  // Moves merge, or a fast mouse would outrun the steps.
    } else {
        waiting.changes.push_back({waiting.finger ? Phase::moved : Phase::began, position});
    }
    waiting.finger = position;
}

void release() {
    lift(Phase::ended);
}

void cancel() {
    lift(Phase::cancelled);
}

void wheel(Wheel turn) {
    // Notches add up between steps: 1 and then 2 give 3.
    if (waiting.wheel) turn.notches += waiting.wheel->notches;
    waiting.wheel = turn;
}

void key_press(Key key) {
    waiting.keys_pressed.insert(key);
}

void text(std::string_view utf8) {
    waiting.text += utf8;
}

bool touches_waiting() {
    return !waiting.changes.empty();
}

}  // namespace feed
}  // namespace platform::input
