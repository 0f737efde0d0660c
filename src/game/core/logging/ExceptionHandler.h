/// Writes errors to crash-log files, one file for each second in which any arrive.
#pragma once

#include <filesystem>

#include "game/core/prelude.h"

namespace game {

class ExceptionHandler : public Component {
public:
    /// Subscribe this to the log to switch the files on; the game itself does not.
    void Handler(std::string_view logString, std::string_view stackTrace, log::Level type) const;

    std::filesystem::path LogPath;  ///< The folder; set at the start.

private:
    void on_start() override;
};

}  // namespace game
