/*
 * Owns the shared walk grid and runs the navigation part of each step: waiting updates first, then
 * the agents' walking, then their avoidance. Changed areas collect in a list until a flush makes
 * the grid forget them. An enabled NavGrid sets the grid up anew and scans it in portions, and
 * disabling it returns the grid to its defaults.
 */
#include "engine/navigation/navigation.h"

#include "engine/assets/fields.h"
#include "engine/navigation/local_avoidance.h"
#include "engine/navigation/path_agent.h"
#include "engine/navigation/walk_grid.h"
#include "engine/physics/queries.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

/// Updates are batched, so that a collider that is being animated does not cause a scan in every step.
constexpr int steps_between_updates = steps_per_second / 4;
constexpr int patches_per_step = 16;

std::vector<Bounds> waiting_updates;
int steps_to_next_update = 0;
int running_scans = 0;

void step_navigation() {
    // A flush that finds nothing does not restart the countdown, so after a quiet spell a change
    // is taken up in the next step, and later ones wait out the interval.
    if (--steps_to_next_update <= 0) navigation::flush_updates();
    // The agents divide by the time step, so it must be above zero.
    if (delta_time() <= 0) return;
    PathAgent::step_all();
    LocalAvoidance::step_all();
}

void reset_navigation() {
    // Empties the list, so that no area is carried over into the fresh grid.
    navigation::flush_updates();
    navigation::grid().reset({});
    steps_to_next_update = 0;
}

const System navigation_system(Phase::agents, step_navigation, reset_navigation);

}  // namespace

WalkGrid& navigation::grid() {
    static WalkGrid shared;
    return shared;
}

bool navigation::is_scanning() {
    return running_scans > 0;
}

void navigation::request_update(const Bounds& area) {
    waiting_updates.push_back(area);
}

void navigation::flush_updates() {
    for (const Bounds& area : physics::take_changed_scenery()) request_update(area);
    if (waiting_updates.empty()) return;
    for (const Bounds& area : std::exchange(waiting_updates, {})) grid().forget(area);
    steps_to_next_update = steps_between_updates;
}

REGISTER_COMPONENT(NavGrid);

void NavGrid::describe(Fields& fields) {
    fields("size", size_);
    fields("cell_size", cell_size_);
    fields("clearance", clearance_);
}

void NavGrid::on_enable() {
    navigation::grid().reset({.cell_size = cell_size_, .clearance = clearance_});
    scanning_ = true;
    ++running_scans;
}

void NavGrid::on_disable() {
    finish_scan();
    navigation::grid().reset({});
}

void NavGrid::update() {
    if (!scanning_) return;
    // Scenery that keeps moving must not keep the scan from ending, so it is never started over.
    if (scanned_ == 0) navigation::flush_updates();
    // The second component of the size runs along z.
    const Bounds area = Bounds::around(object().position(), {size_.x, 0, size_.y});
    const bool done = navigation::grid().scan(area, scanned_, patches_per_step);
    scanned_ += patches_per_step;
    if (done) finish_scan();
}

void NavGrid::finish_scan() {
    // The scan may have ended before the component is disabled; the exchange makes sure that it is
    // counted off once.
    if (std::exchange(scanning_, false)) --running_scans;
    scanned_ = 0;
}

}  // namespace engine
