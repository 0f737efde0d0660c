/// Components that tell the `PathAgent` on their object where to go. Switch them with `set_enabled`.
#pragma once

#include "engine/navigation/path_agent.h"

#include <vector>

namespace engine {

/// Keeps the agent's destination on a target. Without a target it leaves the destination as it is.
class DestinationSetter : public Component {
public:
    Ref<Object> target;

    void describe(Fields& fields) override;

protected:
    void on_start() override;

private:
    void update() override;

    Ref<PathAgent> agent_;
};

/// Walks the agent from point to point, round and round.
class Patrol : public Component {
public:
    std::vector<Ref<Object>> points;
    float delay = 0;  ///< Seconds of rest at each point.

    void describe(Fields& fields) override;

protected:
    void on_enable() override;
    void on_start() override;

private:
    void update() override;

    Ref<PathAgent> agent_;
    size_t next_ = 0;
    std::optional<float> rest_left_;  ///< Seconds.
};

}  // namespace engine
