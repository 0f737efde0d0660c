/*
 * Opens the panel of a recorded building once, and runs an arrow that leads the player to his next
 * goal in the first world. The arrow starts after a delay, which clears isGameovew; from then on
 * each update counts time, picks a target at intervals and turns or parks the marker. The choice
 * of a target also ends the arrow, once the mine has a level or the tutorial is past the house
 * step.
 */
#include "game/world/guide/newHand.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/scene/frame.h"
#include "game/buildings/home/BuildingHome.h"
#include "game/buildings/mines/BuildingMine.h"
#include "game/core/time/Timer.h"
#include "game/data/DataManager.h"
#include "game/data/World.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/ui/hud/UIOre.h"
#include "game/world/guide/GuideArrow.h"

namespace game {

REGISTER_COMPONENT(newHand);

namespace {

constexpr int house_reveal = 1, tower_reveal = 5;
constexpr int tutorial_house_step = 1;  // The ore for the house is together.
constexpr float marker_delay_seconds = 0.8f;
constexpr float marker_distance = 6;

}  // namespace

void newHand::describe(Fields& fields) {
    fields.required("mTowerObj", mTowerObj);
    fields.required("mTowerObj1", mTowerObj1);
    fields.required("v3pos", v3pos);
    fields.required("Animators", Animators);
}

void newHand::OnName(int step, Ref<OreSite> building) {
    num_name = step;
    building_ = std::move(building);
}

void newHand::OnShow() {
    // Taking the step out leaves 0 behind, so a second call reveals nothing until OnName records
    // another one.
    const int step = std::exchange(num_name, 0);
    if (step > house_reveal && step != tower_reveal && building_) building_->Reveal();
}

// The arrow.

void newHand::OnAStart(Ref<BuildingRockflush> rocks) {
    buildingRockflushs = std::move(rocks);
    if (MainCityDataManager::MainCityData_LV() == 0) OnGameStart();
}

void newHand::OnGameStart() {
    if (World::Index() != World::first) return;
    Timer::After(GuideArrow::start_delay_seconds, this, [this] {
        isGameovew = false;
        b_game = true;
        // The arrow may have been ended during these 0.8 seconds, so the flag is read again when
        // the marker is due.
        Timer::After(marker_delay_seconds, this, [this] { mTowerObj1->set_active(!isGameovew); });
    });
}

void newHand::OnGameOver() {
    isGameovew = true;
    mTowerObj1->set_active(false);
}

void newHand::update() {
    if (!palye) palye = GuideArrow::FindPlayer();
    // Following the player keeps the pivot and the marker's distance test centred on him.
    if (palye) object().set_position(palye->position());
    if (isGameovew || World::Index() != World::first) return;

    timers += delta_time();
    // The first pick waits for the initial interval of one second; later ones use
    // GuideArrow::pick_seconds.
    if (timers > timedatime) {
        beNew = ChooseTarget();
        beNewV3 = beNew->position() + GuideArrow::marker_offset;
        timers = 0;
        timedatime = GuideArrow::pick_seconds;
    }
    if (beNew) Lead();
}

Ref<Object> newHand::ChooseTarget() {
    const Account& account = *DataManager::mAccount;
    const Ref<BuildingMine> mine = UIOre::I().buildingMine;
    // Ending the arrow does not leave this method: a target is still returned, and it is the next
    // update that stops early.
    if ((mine && mine->LV() > 0) || account.NewCount() > tutorial_house_step) OnGameOver();

    UIOre::I().OnRock();
    // A site that does not exist counts as out of reach. With 30 ore remaining, a total of exactly
    // 30 is enough.
    const auto affords = [&](const Ref<OreSite>& site) { return site && account.TotalOre() >= site->Remaining(); };
    if (account.NewCount() == tutorial_house_step && affords(BuildingHome::Instance))
        return BuildingHome::Instance->Pile();
    if (account.NewCount() > tutorial_house_step && affords(mine)) return mine->object();
    return GuideArrow::NearestRock(buildingRockflushs, object());
}

void newHand::Lead() {
    const bool far = distance(beNew->position(), mTowerObj->position()) >= marker_distance;
    if (far) {
        GuideArrow::Carry(*mTowerObj1, object(), *v3pos);
        GuideArrow::Face(*mTowerObj, beNew->position());
    } else {
        GuideArrow::Release(*mTowerObj1, beNewV3);
    }
    // Only a change between far and near restarts the animation; otherwise it would begin anew in
    // each frame. A distance of exactly 6 counts as far.
    if (std::exchange(b_game, far) == far) return;
    // The old routine must stop first, or two of them would drive the marker at once.
    marker_.stop();
    marker_ = start_routine(AnimateMarker());
}

Routine newHand::AnimateMarker() {
    if (b_game) {
        tween::scale(mTowerObj1, 0.5f, 0.1f);
        // Growing back begins halfway through the shrinking of 0.1 seconds, which makes a short
        // pulse.
        co_await seconds(0.05f);
        tween::scale(mTowerObj1, 1, 0.3f);
    } else {
        mTowerObj1->set_local_scale(0.8f);
    }
    co_await seconds(0.2f);
    Animators->play(b_game ? "MoveY" : "MoveY1");
}

}  // namespace game
