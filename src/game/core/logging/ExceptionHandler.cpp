/*
 * Makes the crash-log folder at the start, then appends each error given to `Handler`, with its
 * time and stack trace, to a text file there.
 */
#include "game/core/logging/ExceptionHandler.h"

#include "platform/clock.h"
#include "platform/files.h"

namespace game {

REGISTER_COMPONENT(ExceptionHandler);

void ExceptionHandler::on_start() {
    LogPath = platform::files::data_folder() / "Crashlog";
    log::info("init Crashlog LogPath:{}", LogPath.string());
    std::filesystem::create_directories(LogPath);
    object().keep_across_scenes();
}

void ExceptionHandler::Handler(std::string_view logString, std::string_view stackTrace, log::Level type) const {
    // Until `on_start` has set the path this test fails too, so earlier errors are dropped.
    if (type != log::Level::error || !std::filesystem::is_directory(LogPath)) return;
    const auto [year, month, day, hour, minute, second] = platform::clock::local_date();
    // Underscores stand where `now` has colons, which Windows forbids in file names; the padding
    // makes names sort by time.
    const auto file = fmt::format("{}_{:02}_{:02}-{:02}_{:02}_{:02}.txt", year, month, day, hour, minute, second);
    const auto now = fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
    platform::files::append(
        LogPath / file, fmt::format("[time]:{}\r\n[type]:Error\r\n[exception message]:{}\r\n[stack trace]:{}\r\n", now,
                                    logString, stackTrace));
}

}  // namespace game
