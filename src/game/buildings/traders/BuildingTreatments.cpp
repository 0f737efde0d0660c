/*
 * Sets up the healer's stall from its plan, leaving the building work to `OreSite`. It adds a call
 * to the guide when building starts, and an exclamation mark that follows the state of the armour
 * data.
 */
#include "game/buildings/traders/BuildingTreatments.h"

#include "engine/assets/fields.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/panels/traders/UITreatments.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/world/guide/RoadNewHandTwo.h"

namespace game {

REGISTER_COMPONENT(BuildingTreatments);

namespace {

const GameInTheOre::Route route{"治疗商人", [](Amount ore) { BuildingTreatments::Instance->On_Treatments(ore); }};

}  // namespace

const SitePlan& BuildingTreatments::Plan() const {
    static const SitePlan plan{
        .model_field = "Treatments_Obj",
        .pour_name = "治疗商人",
        .cost_id = "doctor",
        .cost_key = "Treatments_Num",
        .built_key = "Treatments_lv",
        .popup = "doctor",
        .build_id = AnalyticBuildID::治疗商人,
        .guide_step = 7,
        .zone = {.center = {0, 1, -1.81f}, .size = {2.1f, 1.64f, 1.14f}, .blink = BuiltZone::Blink::solid},
        .rise = {},
    };
    return plan;
}

void BuildingTreatments::describe(Fields& fields) {
    OreSite::describe(fields);
    fields.required("感叹号", 感叹号);
}

void BuildingTreatments::Init() {
    Instance = this;
    OreSite::Init();
}

Routine BuildingTreatments::MoveToPosition() {
    // The guide may be absent, hence the check. This function has no `co_await` and is a plain one
    // that passes on the base's routine, so this line runs at the call itself.
    if (RoadNewHandTwo::Instance) RoadNewHandTwo::Instance->关闭索引(false);
    return OreSite::MoveToPosition();
}

void BuildingTreatments::武器感叹() {
    // The mark follows the armour, although the method is named after weapons. Before the stall is
    // built, the mark is left as it is.
    if (IsBuilt()) 感叹号->set_active(WeaponLevel1DataManger::Instance().盔甲感叹号());
}

void BuildingTreatments::ShowPanel() {
    UITreatments::I().Show();
}

void BuildingTreatments::HidePanel() {
    UITreatments::I().Hide();
}

}  // namespace game
