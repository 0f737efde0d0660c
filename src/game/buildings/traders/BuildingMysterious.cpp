/*
 * Runs a stall that is built with ore like other `OreSite` buildings, but opens its panel only
 * while a merchant is present. `Init` and `FinishBuild` set `mMysterious`, which lets trigger
 * events through to the base. Presence itself is held by `GameTimePet::Mysterious_End()`:
 * `OnGame_obj` writes it together with the visible parts, and `Onshow` reads it.
 */
#include "game/buildings/traders/BuildingMysterious.h"

#include "engine/assets/fields.h"
#include "engine/render/texture.h"
#include "game/core/behaviours/RTEvent.h"
#include "game/data/World.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/timers/GameTimePet.h"
#include "game/panels/traders/UIMysterious.h"
#include "game/panels/traders/UIPetMysterious.h"
#include "game/services/analytics/AnalyticDataHelper.h"

namespace game {

REGISTER_COMPONENT(BuildingMysterious);
REGISTER_COMPONENT(BuildingMysteriousForIsland);

namespace {

// `Instance` is looked up when ore arrives, so this global can exist before `Init` has set it. The
// name is the same text as `pour_name` in the plan.
const GameInTheOre::Route route{"神秘商人", [](Amount ore) { BuildingMysterious::Instance->On_Mysterious(ore); }};

}  // namespace

const SitePlan& BuildingMysterious::Plan() const {
    static const SitePlan plan{
        .model_field = "mMysterious_obj",
        .pour_name = "神秘商人",
        .cost_id = "misteryman",
        .cost_key = "mMysterious_UpgradeRequiresOre",
        .built_key = "Mysterious_lv",
        .popup = "misteryman",
        .build_id = AnalyticBuildID::神秘商人,
        .guide_step = 8,
        .zone = {.center = {0, 0.75f, -2.2f}, .size = {2.1f, 1, 1}},
        .rise = {},
    };
    return plan;
}

void BuildingMysterious::describe(Fields& fields) {
    OreSite::describe(fields);
    fields.required("mMypet", mMypet);
    fields.required("碰撞体", 碰撞体);
}

void BuildingMysterious::Init() {
    Instance = this;
    // The parts must be collected before the first `ShowMerchant`, which walks this list.
    mGame = mono->FindGameObjectArray("模型");
    mMysterious = IsBuilt();
    OreSite::Init();
    if (mMysterious) ShowMerchant(GameTimePet::Mysterious_End());
    // The visitor's timer brings the icon back at its next tick, if he is here.
    if (UIPetMysterious::I().isShow()) UIPetMysterious::I().OnStopMysterious();
}

void BuildingMysterious::LayOutUnbuilt() {
    OreSite::LayOutUnbuilt();
    // Nothing here disconnects these handlers once the stall stands, so each event asks
    // `IsBuilt()` again. From then on they do nothing, and the stall's own trigger takes over.
    const auto enter = [this] {
        if (!IsBuilt()) EnterZone();
    };
    const auto leave = [this] {
        if (!IsBuilt()) LeaveZone();
    };
    RTEvent::OnPlayer(碰撞体, this, enter, leave);
}

Routine BuildingMysterious::FinishBuild() {
    // The announcement is skipped only if `isBattle` is set and the world is the first; either one
    // alone still announces.
    if (!isBattle || world != World::first) Announce();
    if (Circle) Circle->set_active(true);
    OpenGuideWindow();
    OnChuFa();
    mMysterious = true;
    if (GameTimePet::Instance) GameTimePet::Instance->OnLongStart(true);
    ShowMerchant(GameTimePet::Mysterious_End());
    ReportFirstBuild();
    co_return;
}

// Changes the view and the stored state together, so that what the player sees agrees with what
// `Onshow` decides. `true` means that the merchant is here, despite the word "End". `ShowMerchant`
// alone changes the view, which is enough where the state is merely being redrawn.
void BuildingMysterious::OnGame_obj(bool b) {
    ShowMerchant(b);
    GameTimePet::SetMysterious_End(b);
}

void BuildingMysterious::ShowMerchant(bool present) {
    for (const Ref<Object>& part : mGame) part->set_active(present);
}

void BuildingMysterious::on_trigger_enter(Collider& other) {
    if (mMysterious) OreSite::on_trigger_enter(other);
}

void BuildingMysterious::on_trigger_exit(Collider& other) {
    if (mMysterious) OreSite::on_trigger_exit(other);
}

void BuildingMysterious::EnterBuilt() {
    // The exchange reads the flag and clears it in one step: the first entry with it set goes to
    // the guide, and the next one goes to `Onshow`.
    std::exchange(show_newhead, false) ? PassStepToGuide() : Onshow();
}

void BuildingMysterious::Onshow() {
    if (GameTimePet::Mysterious_End()) OpenPanel();
}

void BuildingMysterious::ShowPanel() {
    UIMysterious::I().Show();
}

void BuildingMysterious::HidePanel() {
    UIMysterious::I().Hide();
}

}  // namespace game
