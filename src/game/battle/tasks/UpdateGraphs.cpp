/// Has the walk grid take in an obstacle as soon as it is switched on or off, instead of at its next look round.
#include "engine/assets/fields.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/battle/flow/BattleManger.h"

namespace game {
namespace {

void Rescan(Bounds area, bool flush) {
    navigation::request_update(area);
    if (flush) navigation::flush_updates();
}

Routine RescanOnceGone(Bounds area, bool flush) {
    co_await next_frame();
    Rescan(area, flush);
}

class UpdateGraphs : public Component {
    void describe(Fields& fields) override { fields("direct", direct); }
    void on_create() override { _collider = object().require<Collider>(); }
    void on_enable() override { Rescan(_collider->bounds(), direct); }

    void on_disable() override {
        if (BattleManger::Instance && _collider)
            BattleManger::Instance->start_routine(RescanOnceGone(_collider->bounds(), direct));
    }

    Ref<Collider> _collider;
    bool direct = false;  ///< Does not wait for the next batch of updates.
};

REGISTER_COMPONENT(UpdateGraphs);

}  // namespace
}  // namespace game
