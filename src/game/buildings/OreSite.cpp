/*
 * Carries a building from a priced ore pile to a finished house with a panel. Two saved values,
 * the remaining cost and the built flag, decide what Init lays out and what walking into the zone
 * does. Poured batches come in through TakeOre; the one that brings the cost to zero saves the
 * flag and starts the build routine, which raises the model, announces it and reshapes the zone.
 * The flag is saved before the rise begins, so a build that is cut short loads as built.
 */
#include "game/buildings/OreSite.h"

#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/canvas/text3d.h"
#include "engine/physics/collider.h"
#include "game/core/input/InputManager.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/World.h"
#include "game/data/world/BuildingsDataManager.h"
#include "game/mining/actors/Player.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/services/analytics/AnalyticDataHelper.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/screens/UIPoPup.h"
#include "game/world/guide/RoadBuildings.h"
#include "game/world/guide/RoadNewHand.h"
#include "game/world/guide/RoadNewHandTwo.h"
#include "game/world/guide/newHand.h"

namespace game {

REGISTER_COMPONENT(OreSite);

namespace {

constexpr int rise_height_row = 2, rise_seconds_row = 3, drop_seconds_row = 4;  // Of the "Global" table.
constexpr float pile_shrink_seconds = 0.3f;
constexpr float elbow_room = 0.7f;  // From a wall to the middle of someone who stands before it.
constexpr float bounce_height = 0.2f;
constexpr float guide_window_seconds = 2;
constexpr float reveal_delay_seconds = 0.1f;

}  // namespace

void OreSite::describe(Fields& fields) {
    BuildingObj::describe(fields);
    fields.required(Plan().model_field, model);
    fields.required("Rock", Rock);
    fields.required("m_text", m_text);
    fields.required("m_text_obj", m_text_obj);
    fields("Circle", Circle);
}

bool OreSite::IsBuilt() const {
    return SavedFlag(Key(Plan().built_key)).Get();
}

void OreSite::SaveBuilt() {
    SavedFlag(Key(Plan().built_key)).Set(true);
}

Amount OreSite::Remaining() const {
    return SavedAmount(Key(Plan().cost_key)).Get();
}

void OreSite::SetRemaining(Amount ore) const {
    SavedAmount(Key(Plan().cost_key)).Set(ore);
}

// Setting up.

void OreSite::Init() {
    SeedCost();
    IsBuilt() ? LayOutBuilt() : LayOutUnbuilt();
}

void OreSite::SeedCost() {
    // A part-paid price is kept: with 35 ore left, the next load goes on from 35.
    if (Remaining() <= 0 && !IsBuilt()) SetRemaining(BuildingsDataManager::Instance().OnRock(Plan().cost_id));
}

void OreSite::LayOutBuilt() {
    Rock->set_active(false);
    m_text_obj->set_active(false);
    model->set_active(true);
    model->set_local_scale(1);
    if (Circle) Circle->set_active(true);
    OnChuFa();
    MarkSiteBuilt();
}

void OreSite::LayOutUnbuilt() {
    model->set_active(false);
    model->set_local_scale(0);
    Rock->set_local_scale(1);
    m_text->set_text(UIOre::OnValue(Remaining()));
}

// The zone.

void OreSite::on_trigger_enter(Collider& other) {
    if (IsPlayer(other)) EnterZone();
}

void OreSite::on_trigger_exit(Collider& other) {
    if (IsPlayer(other)) LeaveZone();
}

void OreSite::EnterZone() {
    IsBuilt() ? EnterBuilt() : StartPouring();
}

void OreSite::LeaveZone() {
    // Asked anew on leaving, because a player who came in to pour may walk out of a finished
    // building; panel_open then decides.
    if (IsBuilt()) return LeaveBuilt();
    panel_open = false;
    GameInTheOre::Instance->Off_Architecture();
}

void OreSite::StartPouring() {
    // Asks for no more than the player carries: 30 ore against a price of 50 pours 30.
    const Amount ore = std::min(DataManager::mAccount->TotalOre(), Remaining());
    GameInTheOre::Instance->OnPutInto(ore, object(), Plan().pour_name, isBattle);
}

void OreSite::EnterBuilt() {
    // Reading the flag clears it, so only the first entry in the guide window goes to the guide;
    // the next one opens the panel.
    std::exchange(show_newhead, false) ? PassStepToGuide() : OpenPanel();
}

void OreSite::LeaveBuilt() {
    if (std::exchange(panel_open, false)) HidePanel();
}

void OreSite::OpenPanel() {
    panel_open = true;
    ShowPanel();
}

void OreSite::PassStepToGuide() {
    if (newHand::Instance) newHand::Instance->OnName(Plan().guide_step, this);
}

// Both kinds of blink end after 0.3 seconds with a full-size trigger. Until then, shrink leaves a
// trigger without size, and solid leaves the full box as an obstacle. The timer holds its own copy
// of zone, since it fires after this method has returned.
void OreSite::OnChuFa() {
    const BuiltZone zone = Plan().zone;
    const Ref<BoxCollider> box = object().require<BoxCollider>();
    box->set_center(zone.center);
    box->set_size(zone.blink == BuiltZone::Blink::shrink ? Vec3(0) : zone.size);
    box->set_trigger(zone.blink != BuiltZone::Blink::solid);
    Timer::After(zone_blink_seconds, box, [box, zone] {
        box->set_size(zone.size);
        box->set_trigger(true);
    });
}

// The build.

void OreSite::TakeOre(Amount ore) {
    // A batch that lands after the price is paid is dropped, so the build cannot start twice.
    if (IsBuilt()) return;
    const Amount remaining = std::max(Remaining() - ore, Amount(0));
    SetRemaining(remaining);
    TellGuide(remaining);
    m_text->set_text(UIOre::OnValue(remaining));
    if (remaining > 0) return;
    SaveBuilt();
    start_routine(MoveToPosition());
}

void OreSite::TellGuide(Amount remaining) {
    if (RoadNewHandTwo::Instance) RoadNewHandTwo::Instance->更新矿石数据(remaining);
}

float OreSite::DropSeconds() {
    return Global::Float(drop_seconds_row);
}

Routine OreSite::MoveToPosition() {
    // This routine does not give input back. The hold lasts until the announcement is closed, so a
    // plan with holds_player needs a popup.
    if (Plan().holds_player && world == World::first) InputManager::Instance().isInputEnable = false;
    co_await Rise();
    co_await FinishBuild();
}

Routine OreSite::Rise() {
    m_text_obj->set_active(false);
    co_await seconds(Plan().rise.first_wait);

    ClearPlot();
    tween::scale(Rock, 0, pile_shrink_seconds);
    co_await seconds(pile_shrink_seconds);
    co_await RaiseModel();
}

Routine OreSite::RaiseModel() {
    const RiseTiming timing = Plan().rise;
    const float rise_seconds = Global::Float(rise_seconds_row);
    // A drop of 0.2 seconds and the default 0.1 make each half last 0.3; a plan that sets bounce
    // uses neither.
    const float bounce_seconds = timing.bounce.value_or(DropSeconds() + timing.bounce_beyond_drop);

    Rock->set_active(false);
    model->set_active(true);
    if (const Ref<Object> dust = object().find("BuildDust")) dust->set_active(true);
    tween::scale(model, 1, rise_seconds);
    tween::move_local_y(model, Global::Float(rise_height_row), rise_seconds);
    co_await seconds(rise_seconds);

    tween::move_local_y(model, 0, DropSeconds());
    co_await seconds(DropSeconds() + timing.landing_rest);

    for (int half = 0; half < 2; ++half) {
        tween::move_local_y(model, half == 0 ? bounce_height : 0, bounce_seconds);
        co_await seconds(bounce_seconds + timing.bounce_rest);
    }
    // Asked a second time because a player who is not held may have walked in during the rise.
    ClearPlot();
}

void OreSite::ClearPlot() const {
    const Ref<Object> walls = model->find("Walls");
    if (!walls || !Player::Instance) return;
    const BoxCollider& box = *walls->require<BoxCollider>();
    const Ref<Object> player = Player::Instance->modelObj;
    const Vec3 place = object().to_local(player->position());
    // The distance outside the walls on each axis, negative within them. With walls 2 wide around
    // x 0, a player at 1.2 is 0.2 outside and is moved if z is as close; at 1.5 he is 0.5 outside,
    // beyond the limit of 0.35, and stays.
    const Vec3 beyond = abs(place - box.center()) - box.size() / 2.0f;
    if (std::max(beyond.x, beyond.z) > elbow_room / 2) return;
    // The door is on the low z side. At 0.7 from the wall he is past the 0.35 limit, so the second
    // call does not move him again.
    const Vec3 doorstep(box.center().x, place.y, box.center().z - box.size().z / 2 - elbow_room);
    tween::move(player, object().to_world(doorstep), pile_shrink_seconds);
}

Routine OreSite::FinishBuild() {
    Announce();
    if (Circle) Circle->set_active(true);
    // Opened before OnChuFa, so that the entry raised when the zone returns after 0.3 seconds
    // falls inside the window and goes to the guide.
    OpenGuideWindow();
    OnChuFa();
    ReportFirstBuild();
    co_return;
}

void OreSite::MarkSiteBuilt() {
    if (world == World::first) {
        if (const auto site = object().get<RoadNewHand>()) site->OnVfo(true);
    } else if (const auto site = object().get<RoadBuildings>()) {
        site->OnVfo(true);
    }
}

// The callback runs only in the first world, and there only if the plan has a popup and the site
// still exists when it closes.
void OreSite::Announce(std::function<void()> after_popup) {
    MarkSiteBuilt();
    if (world != World::first) {
        const Ref<RoadBuildings> site = object().get<RoadBuildings>();
        Timer::After(reveal_delay_seconds, site, [site] { site->OnSend(); });
    } else if (const char* title = Plan().popup) {
        const Ref<RoadNewHand> site = object().get<RoadNewHand>();
        UIPoPup::I().OnGmew(title, std::string(title) + "_text", [site, after_popup] {
            if (!site) return;
            site->OnSend();
            if (after_popup) after_popup();
        });
    }
}

void OreSite::OpenGuideWindow() {
    if (world != World::first) return;
    show_newhead = true;
    Timer::After(guide_window_seconds, this, [this] { show_newhead = false; });
}

void OreSite::ReportFirstBuild() const {
    if (Plan().build_id) AnalyticDataHelper::SetBuild_First(*Plan().build_id, TileIsland());
}

}  // namespace game
