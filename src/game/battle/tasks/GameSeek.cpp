/// The actions of going after a target, and of waiting for one.
#include "engine/navigation/steering.h"
#include "game/battle/tasks/ActorTask.h"

namespace game {
namespace {

/// Sends the actor after the target, and succeeds once it is near. It never stops the walk.
class GameSeek : public ActorTask<Action> {
    void describe(TaskFields& fields) override {
        ActorTask::describe(fields);
        fields("arriveDistance", arriveDistance);
    }

    Status update() override {
        SetTarget();  // In every tick, because the conditions above may have picked another.
        return IsTargetWithin(arriveDistance.get()) ? Status::success : Status::running;
    }

    void SetTarget() const { Self().require<DestinationSetter>()->target = target.get(); }

    SharedFloat arriveDistance{0.6f};
};

/// Waits until there is a target.
class ActorCD : public ActorTask<Action> {
    Status update() override { return target.get() ? Status::success : Status::running; }
};

REGISTER_TASK(GameSeek);
REGISTER_TASK(ActorCD);

}  // namespace
}  // namespace game
