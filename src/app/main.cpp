/// The game: the app in a window, with sound.
#include <CLI/CLI.hpp>
#include <thread>

#include "app/app.h"
#include "app/command_line.h"
#include "app/pacer.h"
#include "app/screen_size.h"
#include "engine/audio/audio.h"
#include "engine/render/drawing.h"
#include "engine/scene/frame.h"
#include "engine/scene/guard.h"
#include "game/core/resources/ResmgrNative.h"
#include "platform/device.h"
#include "platform/end_signals.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/window.h"

namespace app {
namespace {

void play(App& app, platform::Window& window) {
    Pacer pacer(Pacer::Clock::now());
    while (!window.close_requested() && !engine::quit_requested() && !platform::end_signals::received()) {
        window.poll();
        app.set_foreground(window.in_foreground());
        if (!app.in_foreground()) {
            window.wait();
            pacer = Pacer(Pacer::Clock::now());
            continue;
        }
        for (int steps = pacer.take_due_steps(Pacer::Clock::now()); steps > 0; --steps) app.step();
        engine::guarded(nullptr, engine::draw_frame);
        window.present();
        std::this_thread::sleep_until(pacer.next_step_time());
    }
}

/// Whether the game was saved as it ended.
bool run(const std::string& data_folder, const std::string& size) {
    const auto window_size = size.empty() ? std::nullopt : std::optional(parse_screen_size(size));
    if (const auto content = platform::files::content_roots().front(); !std::filesystem::is_directory(content))
        throw std::runtime_error(fmt::format("the game's content is missing from {}", content.string()));

    // The store opens first, so that a second copy stops before it shows a window, and the scenes end first, while
    // their GL context and sound card still exist.
    std::optional<platform::Window> window;
    std::optional<engine::audio::Device> sound;
    App app(data_folder.empty() ? platform::files::default_data_folder() : platform::files::Path(data_folder), {},
            game::EmptyCache);
    window.emplace(window_size);
    sound.emplace();

    app.boot();
    play(app, *window);
    return app.quit();
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
    // A pipe that is closed, as by `| head`, only silences the game: its lines are dropped, and it plays on.
    platform::end_signals::outlive_closed_pipes();
    std::string data_folder, size;
    CLI::App command("Skerry: mine rocks, build on islands and sail to battles, with one finger.", "skerry");
    command.set_version_flag("--version", "Skerry " + platform::device::app_version());
    command.add_option("--data", data_folder, "Keep the saved game and settings in this folder")->type_name("DIR");
    command.add_option("--size", size, "The window's size (default: 540x960, or what fits)")->type_name("WxH");
    if (const auto status = app::parse_command_line(command, argc, argv)) return *status;

    // A terminal that is closed, or a desktop that logs out, ends the game as its window's close button does.
    platform::end_signals::catch_them();
    try {
        return app::run(data_folder, size) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        platform::log::print_line("skerry: " + platform::log::printable(failure.what()));
        return EXIT_FAILURE;
    }
}
