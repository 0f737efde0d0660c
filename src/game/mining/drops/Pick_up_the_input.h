/// One arcing flight of a pooled object: ore into a building, or a coin from the shop to the backpack. At the end the
/// object goes back to the pool without this component.
#pragma once

#include "engine/base/amount.h"
#include "game/core/prelude.h"

namespace game {

class Pick_up_the_input : public Component {
public:
    void OnRock(const Ref<Object>& layerIndex);
    /// Flies to the first object and on to the second, and then pays `bglod`. The gold is owed from now on, so that a
    /// coin that the app does not live to land is paid in the next run.
    void OnGold(Amount bglod, const Ref<Object>& layerIndex, const Ref<Object>& layerIndex1);

private:
    void on_destroy() override;

    Routine Deliver(Ref<Object> building);
    Routine Fetch(Ref<Object> first, Ref<Object> second);
    /// `span` is the length of the whole leg. It ends early when the target is gone.
    Routine Arc(Ref<Object> target, float span);
    void Finish();

    Amount mGold;  ///< Carried and not yet paid: saved as owed meanwhile.
};

}  // namespace game
