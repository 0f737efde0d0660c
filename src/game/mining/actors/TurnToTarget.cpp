/// A task of the player's tree: while the finger is not steering, turns him a little towards what he is striking.
#include "engine/behavior/task.h"
#include "engine/scene/frame.h"
#include "game/mining/actors/Player.h"

namespace game {
namespace {

class TurnToTarget : public Action {
    void describe(TaskFields& fields) override {
        fields("target", target_);
        fields("turn_speed", turn_speed_);
    }

    Status update() override {
        const Ref<Player>& player = Player::Instance;
        if (!target_.get() || !player->isInit || player->isMove) return Status::success;
        const Vec3 toward = flat(target_.get()->position() - object().position());
        if (toward != Vec3(0))
            object().set_rotation(turn_toward(object().rotation(), facing(toward), turn_speed_ * delta_time()));
        return Status::success;
    }

    SharedObject target_;
    float turn_speed_ = 720;  ///< Degrees a second.
};

REGISTER_TASK(TurnToTarget);

}  // namespace
}  // namespace game
