/*
 * Runs Lua source under a memory and an instruction limit and passes values between it and the
 * host. Defining, running, finding and calling all enter the interpreter through State::protect,
 * which turns Lua errors into std::runtime_error. Scripts reach the host through State::call_host,
 * which reads the arguments and pushes the result. A Function has only a weak link to the State,
 * so it can outlive the script without keeping it alive.
 */
#include "engine/assets/script.h"

#include <cstdlib>
#include <deque>
#include <lua.hpp>

namespace engine {
namespace {

constexpr std::size_t max_memory_bytes = 64u << 20;
/// One call may run this many instructions: far more than any frame needs, and over in a fraction of a second.
constexpr int max_instructions = 20'000'000;

void stop_runaway(lua_State* lua, lua_Debug*) {
    // From here on every instruction fails, so a script cannot catch the error and carry on.
    lua_sethook(lua, stop_runaway, LUA_MASKCOUNT, 1);
    luaL_error(lua, "the script ran too long");
}

// Runs as the message handler, before the stack unwinds, while there is still something to trace.
// Level 1 leaves the handler itself out; an error value such as a table has no text and gets the
// fixed one.
int add_traceback(lua_State* lua) {
    const char* message = lua_tostring(lua, 1);
    luaL_traceback(lua, lua, message ? message : "error without a message", 1);
    return 1;
}

void open_safe_libraries(lua_State* lua) {
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                  {LUA_TABLIBNAME, luaopen_table},
                                  {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const luaL_Reg& library : libraries) luaL_requiref(lua, library.name, library.func, true);
    // These come with the base library. The first three would let a script read files or load code
    // past the text-only check in Script::run.
    for (const char* name : {"dofile", "loadfile", "load", "collectgarbage", "print", "warn"}) {
        lua_pushnil(lua);
        lua_setglobal(lua, name);
    }
}

/// Pushes the table that holds the last name of a dotted path, or nil, and returns that name.
std::string push_holder(lua_State* lua, std::string_view path, bool create) {
    lua_pushglobaltable(lua);
    // For "Client.App.Start" this pushes the globals, Client and App, then returns "Start". The
    // outer tables stay on the stack until the protected call returns.
    for (auto dot = path.find('.'); dot != path.npos; dot = path.find('.')) {
        const std::string name(path.substr(0, dot));
        path.remove_prefix(dot + 1);
        if (create) {
            luaL_getsubtable(lua, -1, name.c_str());
        } else if (lua_getfield(lua, -1, name.c_str()) != LUA_TTABLE) {
            lua_pushnil(lua);
            break;
        }
    }
    return std::string(path);
}

}  // namespace

/// Keeps a function from being collected for as long as the host holds it.
struct Script::Function::Anchor {
    // Weak because a host function kept by the State may itself hold a Function; a strong link
    // would close a cycle.
    std::weak_ptr<State> state;
    int reference = LUA_NOREF;
    ~Anchor();
};

struct Script::State : std::enable_shared_from_this<State> {
    std::size_t memory_bytes = 0;
    int depth = 0;  ///< Calls into the script that are under way.
    // A deque, since closures keep the address of their element and emplace_back leaves earlier
    // elements in place.
    std::deque<HostFunction> host_functions;
    lua_State* lua = lua_newstate(allocate, this);

    ~State() { lua_close(lua); }

    static void* allocate(void* self, void* block, std::size_t old_size, std::size_t new_size) {
        std::size_t& used = static_cast<State*>(self)->memory_bytes;
        // For a new block Lua passes a type code in old_size, not a size, so it must not be
        // subtracted.
        const std::size_t others = used - (block ? old_size : 0);
        if (new_size == 0) {
            std::free(block);
            used = others;
            return nullptr;
        }
        // With 60 MiB in other blocks, growing one from 3 to 5 MiB is refused; the old block and
        // the count stay as they were.
        if (new_size > max_memory_bytes - others) return nullptr;
        void* moved = std::realloc(block, new_size);
        if (moved) used = others + new_size;
        return moved;
    }

    /// Everything that touches the interpreter runs in here, where its errors are caught.
    void protect(std::function<void()> work) {
        const int top = lua_gettop(lua);
        // Only the outermost call sets the instruction budget. When a script calls the host and
        // that calls a Function, the inner call spends the same budget; renewing it there would
        // let such a loop run on.
        if (depth++ == 0) lua_sethook(lua, stop_runaway, LUA_MASKCOUNT, max_instructions);
        lua_pushcfunction(lua, add_traceback);
        lua_pushcfunction(lua, [](lua_State* lua) {
            (*static_cast<std::function<void()>*>(lua_touserdata(lua, 1)))();
            return 0;
        });
        lua_pushlightuserdata(lua, &work);
        const bool failed = lua_pcall(lua, 1, 0, top + 1) != LUA_OK;
        --depth;
        const std::string message = failed && lua_type(lua, -1) == LUA_TSTRING ? lua_tostring(lua, -1) : "script error";
        lua_settop(lua, top);
        if (failed) throw std::runtime_error(message);
    }

    // Leaves the stack as it was, since luaL_ref pops the copy it stores in the registry. Copies
    // of the Function share one Anchor, so the reference is released with the last of them.
    Function hold(int index) {
        lua_pushvalue(lua, index);
        Function function;
        function.anchor_ = std::make_shared<Function::Anchor>();
        function.anchor_->state = weak_from_this();
        function.anchor_->reference = luaL_ref(lua, LUA_REGISTRYINDEX);
        return function;
    }

    // Tables and other kinds without a counterpart become the empty value. Integers turn into
    // doubles, exact up to 2^53; the explicit length keeps zero bytes in strings.
    Value read(int index) {
        switch (lua_type(lua, index)) {
            case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
            case LUA_TNUMBER: return lua_tonumber(lua, index);
            case LUA_TSTRING: return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
            case LUA_TFUNCTION: return hold(index);
            default: return {};
        }
    }

    void push(const Value& value) {
        luaL_checkstack(lua, 1, nullptr);
        lua_Integer whole = 0;
        if (auto* flag = std::get_if<bool>(&value)) {
            lua_pushboolean(lua, *flag);
        } else if (auto* number = std::get_if<double>(&value)) {
            // Whole numbers arrive as integers, so that they print without a fraction.
            if (*number == std::floor(*number) && lua_numbertointeger(*number, &whole)) {
                lua_pushinteger(lua, whole);
            } else {
                lua_pushnumber(lua, *number);
            }
        } else if (auto* text = std::get_if<std::string>(&value)) {
            lua_pushlstring(lua, text->data(), text->size());
        } else if (auto* function = std::get_if<Function>(&value); function && function->anchor_) {
            lua_rawgeti(lua, LUA_REGISTRYINDEX, function->anchor_->reference);
        } else {
            lua_pushnil(lua);
        }
    }

    // The upvalues are the State and the HostFunction stored by Script::define. Exceptions become
    // Lua errors here. No coroutine library is opened, so `lua` is the State's own and read and
    // push see the same stack.
    static int call_host(lua_State* lua) {
        auto& state = *static_cast<State*>(lua_touserdata(lua, lua_upvalueindex(1)));
        auto& function = *static_cast<HostFunction*>(lua_touserdata(lua, lua_upvalueindex(2)));
        try {
            Values arguments;
            for (int index = 1; index <= lua_gettop(lua); ++index) arguments.push_back(state.read(index));
            state.push(function(arguments));
        } catch (const std::exception& error) {
            return luaL_error(lua, "%s", error.what());
        }
        return 1;
    }
};

Script::Function::Anchor::~Anchor() {
    if (auto alive = state.lock()) luaL_unref(alive->lua, LUA_REGISTRYINDEX, reference);
}

void Script::Function::operator()(const Values& arguments) const {
    // The locked pointer keeps the State alive through the call, even if the function causes the
    // Script to be destroyed.
    auto state = anchor_ ? anchor_->state.lock() : nullptr;
    if (!state) return;
    state->protect([&] {
        state->push(*this);
        for (const Value& argument : arguments) state->push(argument);
        lua_call(state->lua, static_cast<int>(arguments.size()), 0);
    });
}

Script::Script() : state_(std::make_shared<State>()) {
    state_->protect([lua = state_->lua] { open_safe_libraries(lua); });
}

void Script::define(std::string_view name, HostFunction function) {
    HostFunction& kept = state_->host_functions.emplace_back(std::move(function));
    state_->protect([&, lua = state_->lua] {
        const std::string field = push_holder(lua, name, true);
        lua_pushlightuserdata(lua, state_.get());
        lua_pushlightuserdata(lua, &kept);
        lua_pushcclosure(lua, State::call_host, 2);
        lua_setfield(lua, -2, field.c_str());
    });
}

void Script::run(std::string_view source, std::string_view name) {
    const std::string chunk = fmt::format("={}", name);
    state_->protect([&, lua = state_->lua] {
        if (luaL_loadbufferx(lua, source.data(), source.size(), chunk.c_str(), "t") != LUA_OK) lua_error(lua);
        lua_call(lua, 0, 0);
    });
}

std::optional<Script::Function> Script::find(std::string_view path, int parameter_count) const {
    std::optional<Function> found;
    state_->protect([&, lua = state_->lua] {
        const std::string field = push_holder(lua, path, false);
        if (!lua_istable(lua, -1) || lua_getfield(lua, -1, field.c_str()) != LUA_TFUNCTION) return;
        lua_Debug shape;
        // lua_getinfo pops the function it examines, so it gets a copy and hold finds the original
        // on top. Only named parameters count: function(a, ...) has one, and a colon method has
        // one more for self.
        lua_pushvalue(lua, -1);
        lua_getinfo(lua, ">u", &shape);
        if (shape.nparams == parameter_count) found = state_->hold(-1);
    });
    return found;
}

}  // namespace engine
