/// Runs the real game under a Lua script, with no display and as fast as the machine allows. See docs/driver.md.
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <spawn.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ranges>

#include "app/command_line.h"
#include "app/screen_size.h"
#include "call.h"
#include "platform/device.h"
#include "platform/end_signals.h"
#include "platform/log.h"
#include "run.h"

namespace drive {
namespace {

struct Arguments {
    std::string data_folder;
    std::int64_t seed = 1;
    std::string size = "540x960";
    std::string script;
    std::vector<std::string> script_arguments;
};

/// The error made printable, and the traceback below it with each of its lines made printable, so that neither a
/// script's text nor a file's name drives the terminal.
int add_traceback(lua_State* lua) {
    std::string shown = platform::log::printable(luaL_tolstring(lua, 1, nullptr));
    luaL_traceback(lua, lua, nullptr, 1);
    for (const auto line : std::views::split(std::string_view(lua_tostring(lua, -1)), '\n')) {
        std::string_view text(line.begin(), line.end());
        shown += '\n';
        if (text.starts_with('\t')) {
            shown += '\t';
            text.remove_prefix(1);
        }
        shown += platform::log::printable(text);
    }
    lua_pushlstring(lua, shown.data(), shown.size());
    return 1;
}

/// Lets `require` find modules beside the script and in the folder "lib" there.
void search_beside(lua_State* lua, const platform::files::Path& script) {
    const std::string folder = std::filesystem::absolute(script).parent_path();
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "path");
    lua_pushstring(lua, fmt::format("{0}/?.lua;{0}/lib/?.lua;{1}", folder, lua_tostring(lua, -1)).c_str());
    lua_setfield(lua, -3, "path");
    lua_pop(lua, 2);
}

/// Stops a script that computes without stepping, as a step would stop it.
void stop_on_signal(lua_State* lua, lua_Debug*) {
    if (const int signal = platform::end_signals::received())
        luaL_error(lua, "stopped by %s", std::string(platform::end_signals::name(signal)).c_str());
}

/// `os.execute` as the standard library has it, but without `system()`, which ignores SIGINT for as long as the command
/// runs: an interrupt that comes meanwhile then stops the script at its next step, as one at any other time does.
int execute(lua_State* lua) {
    const char* command = luaL_optstring(lua, 1, nullptr);
    if (!command) {
        lua_pushboolean(lua, std::system(nullptr));  // Whether there is a shell.
        return 1;
    }
    std::string shell = "sh", option = "-c", text = command;
    char* const arguments[] = {shell.data(), option.data(), text.data(), nullptr};
    pid_t child = 0;
    if (const int failure = posix_spawn(&child, "/bin/sh", nullptr, nullptr, arguments, environ)) {
        errno = failure;
        return luaL_fileresult(lua, 0, nullptr);
    }
    int status = 0;
    while (waitpid(child, &status, 0) == -1) {
        if (errno != EINTR) return luaL_fileresult(lua, 0, nullptr);
    }
    errno = 0;
    return luaL_execresult(lua, status);
}

/// Whether the script ran to its end.
bool run_script(const Arguments& arguments) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    lua_getglobal(lua, "os");
    lua_pushcfunction(lua, execute);
    lua_setfield(lua, -2, "execute");
    lua_pop(lua, 1);
    lua_sethook(lua, stop_on_signal, LUA_MASKCOUNT, 10000);
    install_calls(lua);
    search_beside(lua, arguments.script);

    const int count = static_cast<int>(arguments.script_arguments.size());
    if (!lua_checkstack(lua, count + 2)) throw std::length_error("too many arguments");
    lua_pushcfunction(lua, add_traceback);
    const int handler = lua_gettop(lua);
    if (luaL_loadfile(lua, arguments.script.c_str()) == LUA_OK) {
        for (const std::string& argument : arguments.script_arguments) lua_pushstring(lua, argument.c_str());
        if (lua_pcall(lua, count, 0, handler) == LUA_OK) return true;
        platform::log::print_line(fmt::format("drive: {}", lua_tostring(lua, -1)));
        return false;
    }
    platform::log::print_line("drive: " + platform::log::printable(lua_tostring(lua, -1)));
    return false;
}

int drive(const Arguments& arguments) {
    platform::device::facts().screen_size = app::parse_screen_size(arguments.size);
    Run run(arguments.data_folder, {.seed = static_cast<std::uint64_t>(arguments.seed)});
    const bool finished = run_script(arguments);
    // A run that a signal cut short is no success, even though the app quits as normally as the game would.
    const int signal = platform::end_signals::received();
    if (signal != 0 && finished)
        platform::log::print_line(fmt::format("drive: stopped by {}", platform::end_signals::name(signal)));
    const bool saved = run.quit();

    const auto errors = run.take_errors();
    // A save that failed has just said so, and that stays the last word. The logged lines are printable already.
    if (!errors.empty() && saved) {
        platform::log::print_line(
            fmt::format("drive: the script did not collect {} logged error(s), first: {}", errors.size(), errors[0]));
    }
    return finished && signal == 0 && saved && errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

/// Where the script stands on the command line: at the first argument that is neither an option nor an option's value,
/// or after "--". `argc` when there is none.
int script_index(const CLI::App& command, int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--") return index + 1;
        if (!argument.starts_with('-') || argument == "-") return index;
        if (argument.find('=') != argument.npos) continue;
        const CLI::Option* option = command.get_option_no_throw(std::string(argument));
        if (option && !option->get_positional() && option->get_items_expected_min() > 0) ++index;
    }
    return argc;
}

}  // namespace drive

int main(int argc, char** argv) {
    platform::end_signals::outlive_closed_pipes();  // A closed pipe drops the driver's lines and the script's prints.
    drive::Arguments arguments;
    CLI::App command("Runs Skerry under a Lua script, with no display.", "drive");
    command.add_option("--data", arguments.data_folder, "The data folder (default: a temporary one)")->type_name("DIR");
    command.add_option("--seed", arguments.seed, "Seeds the random numbers")->type_name("N")->capture_default_str();
    command.add_option("--size", arguments.size, "The screen in pixels")->type_name("WxH")->capture_default_str();
    command.add_option("SCRIPT", arguments.script, "The Lua script")->required();
    command.add_option("ARG", arguments.script_arguments, "Passed to the script as ...");
    command.positionals_at_end();
    // What follows the script is the script's, taken as it stands: read as the values of an option, "[a,b]" would be
    // split in two and "[]" dropped.
    const int script_at = drive::script_index(command, argc, argv);
    if (const auto status = app::parse_command_line(command, std::min(argc, script_at + 1), argv)) return *status;
    arguments.script_arguments.assign(argv + std::min(argc, script_at + 1), argv + argc);

    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // Keeps the script's prints in order with the log.
    platform::end_signals::catch_them();       // Ending the driver ends the game as the game itself would end.
    try {
        return drive::drive(arguments);
    } catch (const std::exception& failure) {
        platform::log::print_line("drive: " + platform::log::printable(failure.what()));
        return EXIT_FAILURE;
    }
}
