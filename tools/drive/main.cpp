/// Runs the real game under a Lua script, with no display and as fast as the machine allows. See docs/driver.md.
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/screen_size.h"
#include "call.h"
#include "platform/device.h"
#include "platform/end_signals.h"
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

int add_traceback(lua_State* lua) {
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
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

/// Whether the script ran to its end.
bool run_script(const Arguments& arguments) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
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
    }
    fmt::print(stderr, "drive: {}\n", lua_tostring(lua, -1));
    return false;
}

int drive(const Arguments& arguments) {
    platform::device::facts().screen_size = app::parse_screen_size(arguments.size);
    Run run(arguments.data_folder, {.seed = static_cast<std::uint64_t>(arguments.seed)});
    const bool finished = run_script(arguments);
    // A run that a signal cut short is no success, even though the app quits as normally as the game would.
    const int signal = platform::end_signals::received();
    if (signal != 0 && finished) fmt::print(stderr, "drive: stopped by {}\n", platform::end_signals::name(signal));
    const bool saved = run.quit();

    const auto errors = run.take_errors();
    // A save that failed has just said so, and that stays the last word.
    if (!errors.empty() && saved) {
        fmt::print(stderr, "drive: the script did not collect {} logged error(s), first: {}\n", errors.size(),
                   errors[0]);
    }
    return finished && signal == 0 && saved && errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace drive

int main(int argc, char** argv) {
    drive::Arguments arguments;
    CLI::App command("Runs Skerry under a Lua script, with no display.", "drive");
    command.add_option("--data", arguments.data_folder, "The data folder (default: a temporary one)")->type_name("DIR");
    command.add_option("--seed", arguments.seed, "Seeds the random numbers")->type_name("N")->capture_default_str();
    command.add_option("--size", arguments.size, "The screen in pixels")->type_name("WxH")->capture_default_str();
    command.add_option("SCRIPT", arguments.script, "The Lua script")->required();
    command.add_option("ARG", arguments.script_arguments, "Passed to the script as ...");
    command.positionals_at_end();
    CLI11_PARSE(command, argc, argv);

    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // Keeps the script's prints in order with the log.
    platform::end_signals::catch_them();       // Ending the driver ends the game as the game itself would end.
    try {
        return drive::drive(arguments);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "drive: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
