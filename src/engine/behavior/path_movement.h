/// The base of the tasks that move their object with its `PathAgent`, such as `Seek` and `Wander`.
#pragma once

#include "engine/behavior/task.h"

namespace engine {

class PathAgent;

class PathMovement : public Action {
public:
    void describe(TaskFields& fields) override;

protected:
    void on_load() override;
    void on_start() override;
    void on_end() override;
    void on_tree_complete() override;
    void on_reset() override;

    virtual bool SetDestination(Vec3 destination);
    virtual void UpdateRotation(bool update);
    virtual bool HasPath() const;
    virtual Vec3 Velocity() const;
    virtual bool HasArrived() const;
    virtual void Stop();

    SharedFloat speed{10};          ///< Units per second.
    SharedFloat angularSpeed{120};  ///< Degrees per second.
    SharedFloat arriveDistance{0.2f};
    SharedBool stopOnTaskEnd{true};
    SharedBool updateRotation{true};
    Ref<PathAgent> pathAgent;
    bool startUpdateRotation = true;  ///< Whether the agent turned its object when the task started.
};

}  // namespace engine
