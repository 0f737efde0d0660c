/// The command line of the game and the driver, read as CLI11 reads it, with its messages made printable.
#pragma once

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/log.h"

namespace app {

/// Reads the command line into the options. When the program is to end at once, as after --help or a wrong option,
/// returns its exit status: the help and the version go to stdout, and the messages, which quote what was given, go to
/// stderr made printable, as the programs' other last words are.
inline std::optional<int> parse_command_line(CLI::App& command, int argc, char** argv) {
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& failure) {
        std::ostringstream messages;
        const int status = command.exit(failure, std::cout, messages);
        std::istringstream lines(messages.str());
        for (std::string line; std::getline(lines, line);) platform::log::print_line(platform::log::printable(line));
        return status;
    }
}

}  // namespace app
