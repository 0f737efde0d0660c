/// The debug console: shows the latest lines of the log on the screen while its object is on.
#pragma once

#include <deque>

#include "game/core/prelude.h"

namespace engine {
class Text;
}

namespace game {

class LogConsole : public Component {
public:
    void describe(Fields& fields) override;

private:
    void on_enable() override;
    void on_disable() override { subscription_.reset(); }
    void Append(const log::Entry& entry);

    Ref<Text> text_;
    int line_count_ = 20;
    std::deque<std::string> lines_;
    std::optional<log::Subscription> subscription_;
};

}  // namespace game
