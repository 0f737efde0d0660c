/// Lets an animator follow the pace of the `PathAgent` on its object.
#pragma once

#include "engine/navigation/path_agent.h"

#include <string>

namespace engine {

class Animator;

/// Sets a float parameter to the agent's speed as a share of its maximum, from 0 to 1.
class WalkAnimation : public Component {
public:
    Ref<Animator> animator;  ///< By default the first one under the object.
    std::string parameter = "Speed";

    void describe(Fields& fields) override;

protected:
    void on_start() override;

private:
    void update() override;

    Ref<PathAgent> agent_;
    float pace_ = 0;
};

}  // namespace engine
