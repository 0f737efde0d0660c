/*
 * Sets up the pet shop from its plan, leaving the building work to `OreSite`, and delays one
 * analytics report. `OnAnaPer` arms the delay and `update` counts it down, so a run of quick
 * choices ends in a single report.
 */
#include "game/buildings/traders/BuildingPet.h"

#include "engine/assets/fields.h"
#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "game/data/DataManager.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/panels/traders/UIPet.h"
#include "game/services/analytics/AnalyticDataHelper.h"

namespace game {

REGISTER_COMPONENT(BuildingPet);

namespace {

constexpr float report_delay_seconds = 10;

const GameInTheOre::Route route{"宠物商店", [](Amount ore) { BuildingPet::Instance->On_Pet(ore); }};

}  // namespace

const SitePlan& BuildingPet::Plan() const {
    static const SitePlan plan{
        .model_field = "Pet_Obj",
        .pour_name = "宠物商店",
        .cost_id = "pets_room",
        .cost_key = "Pet_Num",
        .built_key = "Pet_lv",
        .popup = "pets_room",
        .build_id = AnalyticBuildID::宠物房,
        .guide_step = 4,
        .zone = {.center = {-0.17f, 0.7f, -2.12f}, .size = {1.77f, 1.64f, 0.97f}},
        .rise = {.landing_rest = 0.1f},
    };
    return plan;
}

void BuildingPet::describe(Fields& fields) {
    OreSite::describe(fields);
    fields.required("mMypet", mMypet);
}

void BuildingPet::Init() {
    Instance = this;
    OreSite::Init();
}

void BuildingPet::ShowPanel() {
    UIPet::I().Show();
}

void BuildingPet::HidePanel() {
    UIPet::I().Hide();
}

void BuildingPet::OnAnaPer() {
    // Arming again restarts the count. With choices at 0 and 6 seconds, the report goes out just
    // after second 16, not after second 10.
    AnaPet = true;
    timer = 0;
}

void BuildingPet::update() {
    if (!AnaPet) return;
    timer += delta_time();
    if (timer <= report_delay_seconds) return;
    // Disarmed before sending, so each wait reports once. The total is read now and therefore
    // includes whatever changed during the wait.
    AnaPet = false;
    AnalyticDataHelper::Setpet_home(DataManager::mAccount->TotalPet());
}

}  // namespace game
