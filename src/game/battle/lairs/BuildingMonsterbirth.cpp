/*
 * Lets the player call the next wave from a spawn point. Stepping into the zone opens a popup,
 * leaving hides it, and accepting ends the countdown and closes the zone. Outside a battle nothing
 * is hooked up.
 */
#include "game/battle/lairs/BuildingMonsterbirth.h"

#include "engine/assets/fields.h"
#include "game/battle/flow/BattleManger.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/ui/screens/UIPoPup.h"

namespace game {

REGISTER_COMPONENT(BuildingMonsterbirth);

void BuildingMonsterbirth::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required("出生点", 出生点);
    fields.required("碰撞盒", 碰撞盒);
}

void BuildingMonsterbirth::Init() {
    if (isBattle)
        RTEvent::OnPlayer(
            碰撞盒, this, [this] { OfferWave(); }, [] { UIPoPup::I().Hide(); });
}

void BuildingMonsterbirth::OfferWave() {
    UIPoPup::I().layer = UILayer::Canvas2DBase;
    UIPoPup::I().Show("cave", "cave_text", "button_fight", [point = Ref<BuildingMonsterbirth>(this)] {
        // The popup can outlive the spawn point, so its button holds a Ref and checks it.
        if (!point) return;
        BattleManger::Instance->SkipTime();
        point->SetBox(false);
    });
}

}  // namespace game
