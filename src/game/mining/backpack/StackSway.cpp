/// Lets a carried load lean back as its carrier sets off, and rock to rest when he stops. It is only for show.
#include "engine/assets/fields.h"
#include "engine/scene/frame.h"
#include "game/core/prelude.h"

namespace game {
namespace {

constexpr float fastest_carrier = 8;  // Units a second; anything beyond is a jump to another place.

class StackSway : public Component {
    void describe(Fields& fields) override {
        fields("lean", lean_);
        fields("stiffness", stiffness_);
        fields("damping", damping_);
    }

    void on_enable() override {
        last_place_ = object().position();
        tilt_ = swing_ = Vec3(0);
    }

    void late_update() override {
        const float step = delta_time();
        if (step <= 0) return;
        const Vec3 place = object().position();
        Vec3 velocity = flat(place - std::exchange(last_place_, place)) / step;
        if (length(velocity) > fastest_carrier) velocity = Vec3(0);

        swing_ += ((-velocity * lean_ - tilt_) * stiffness_ - swing_ * damping_) * step;
        tilt_ += swing_ * step;
        const Vec3 own = glm::inverse(object().parent()->rotation()) * tilt_;
        object().set_local_euler({own.z, 0, -own.x});
    }

    float lean_ = 1.5f;  ///< Degrees for each unit a second.
    float stiffness_ = 140, damping_ = 7;
    Vec3 last_place_{0};
    Vec3 tilt_{0};   ///< Where the top leans in the world, in degrees.
    Vec3 swing_{0};  ///< How fast that changes.
};

REGISTER_COMPONENT(StackSway);

}  // namespace
}  // namespace game
