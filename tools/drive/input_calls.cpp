/// Calls that stand in for the finger and the keyboard. The game sees their effect from the next step on.
#include "call.h"
#include "platform/input.h"

namespace drive {
namespace {

using namespace platform::input;

Key key_named(const std::string& name) {
    if (name == "backspace") return Key::backspace;
    if (name == "enter") return Key::enter;
    if (name == "escape") return Key::escape;
    if (name == "tab") return Key::tab;
    if (name.size() == 1) return Key{name[0]};
    throw std::invalid_argument("there is no key '" + name + "'");
}

const Call calls[] = {
    {"touch",
     [](float x, float y) {
         feed::touch({x, y});
     }},
    {"release", feed::release},
    {"key", [](const std::string& name) { feed::key_press(key_named(name)); }},
    {"type", [](const std::string& text) { feed::text(text); }},
};

}  // namespace
}  // namespace drive
