#include "app/app.h"

#include <malloc.h>

#include <random>

#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/services/services.h"
#include "platform/services/stand_ins.h"
#include "platform/settings.h"

namespace app {
namespace {

constexpr int large_block_bytes = 256 * 1024;
using namespace platform;

constexpr const char* first_scene = "Start";
constexpr int back_up_interval_steps = 5 * 60 * engine::steps_per_second;

/// Simulated steps take almost no time, so without a wait every time-out would beat the network.
constexpr int simulated_network_wait_ms = 1000 / engine::steps_per_second;
constexpr double simulated_ad_seconds = 1;

static_assert(clock::steps_per_second == engine::steps_per_second);

}  // namespace

App::App(const files::Path& data_folder, std::optional<Simulation> simulation, disk::RoomMaker make_room)
    : simulated_(simulation.has_value()) {
    // Left alone, the allocator soon serves large blocks from its heap too, where they leave holes when freed.
    mallopt(M_MMAP_THRESHOLD, large_block_bytes);
    files::set_data_folder(data_folder);
    settings::load();
    disk::set_room_maker(std::move(make_room), files::data_folder());
    prefs::open(files::data_folder());
    if (simulation) {
        random::seed(simulation->seed);
        clock::set(simulation->start_time);
        services::stand_ins::script().seconds = simulated_ad_seconds;
    } else {
        random::seed(std::random_device()());
        device::detect();
    }
}

App::~App() {
    quit();
}

bool App::quit() {
    if (saved_) return *saved_;
    saved_ = false;  // Even if a handler throws, it quits only once.
    engine::shut_down();
    services::reset();
    saved_ = prefs::close();
    input::reset();
    clock::reset();
    return *saved_;
}

void App::boot() {
    if (std::exchange(booted_, true)) throw std::logic_error("the app has already been booted");
    engine::scenes::load(first_scene);
    engine::step();  // Loads are carried out at the end of a step.
    prefs::commit();
}

void App::step() {
    input::begin_step();
    http::poll(simulated_ ? simulated_network_wait_ms : 0);
    clock::tick();
    services::poll();
    engine::step();
    prefs::commit();
    if (++steps_since_back_up_ >= back_up_interval_steps) {
        steps_since_back_up_ = 0;
        prefs::back_up();
    }
}

void App::set_foreground(bool foreground) {
    if (std::exchange(foreground_, foreground) == foreground) return;
    if (foreground) {
        if (!simulated_) device::detect();  // The network or the time zone may have changed meanwhile.
        engine::set_paused(false);
        engine::set_focused(true);
        services::on_foreground();
    } else {
        input::feed::cancel();
        engine::set_focused(false);
        engine::set_paused(true);
    }
    prefs::commit();
    if (!foreground) prefs::back_up();
}

void App::spend_away(double seconds) {
    set_foreground(false);
    clock::set(clock::now() + seconds);
    set_foreground(true);
}

}  // namespace app
