/*
 * Keeps the list of calls, turns it into Lua functions and converts values in both directions. The
 * static `Call` objects fill the list through `add_call`, and `install_calls` then wraps each
 * entry in a closure over `dispatch`. When a script calls one, `dispatch` runs the entry's body,
 * which reads its arguments from the stack through `Argument::as`, and pushes the result. The list
 * must be complete before `install_calls` runs, since a later entry gets no function.
 */
#include "call.h"

#include <lauxlib.h>
#include <lua.h>

#include <cmath>
#include <list>
#include <utility>

namespace drive {
namespace {

// The argument itself is depth 0, so 33 tables may nest. The limit also ends the recursion on a
// table that contains itself.
constexpr int deepest_table = 32;

struct Entry {
    const char* name;
    std::function<Json(lua_State*)> body;
};

// Made on first use, because the static `Call` objects of different files are constructed in no
// fixed order. It is a list because the closures hold pointers to its entries, which adding more
// does not move.
std::list<Entry>& entries() {
    static std::list<Entry> all;
    return all;
}

std::string string_at(lua_State* lua, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(lua, index, &length);
    return {text, length};
}

Json to_json(lua_State* lua, int index, int depth);

Json table_to_json(lua_State* lua, int index, int depth) {
    if (depth > deepest_table) throw std::invalid_argument("the table is nested too deeply");
    luaL_checkstack(lua, 3, nullptr);
    // `{}` has length 0 and so becomes an object, which lets it pass as `Fields`.
    const bool is_list = lua_rawlen(lua, index) > 0;
    Json result = is_list ? Json::array() : Json::object();
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
        Json value = to_json(lua, lua_gettop(lua), depth + 1);
        // A key that is no integer counts as 0 and fails the range test below. In `{10, 20}` the
        // value 20 has key 2 and goes to `result[1]`. `lua_next` promises no order, but assigning
        // past the end fills the gap with nulls until their values come.
        const lua_Unsigned position = lua_isinteger(lua, -2) ? lua_tointeger(lua, -2) : 0;
        if (is_list && position >= 1 && position <= lua_rawlen(lua, index)) {
            result[position - 1] = std::move(value);
        } else if (!is_list && lua_type(lua, -2) == LUA_TSTRING) {
            // The key must be a string already: `string_at` would turn a number into a string in
            // place, which confuses `lua_next`.
            result[string_at(lua, -2)] = std::move(value);
        } else {
            throw std::invalid_argument("a table must be either a list or all named fields");
        }
    }
    return result;
}

Json to_json(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return nullptr;
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER:
            return lua_isinteger(lua, index) ? Json(lua_tointeger(lua, index)) : Json(lua_tonumber(lua, index));
        case LUA_TSTRING: return string_at(lua, index);
        case LUA_TTABLE: return table_to_json(lua, index, depth);
        default: throw std::invalid_argument(std::string("cannot take a ") + luaL_typename(lua, index));
    }
}

void push(lua_State* lua, const std::string& text) {
    lua_pushlstring(lua, text.data(), text.size());
}

void push(lua_State* lua, const Json& value) {
    luaL_checkstack(lua, 3, nullptr);
    if (value.is_boolean()) {
        lua_pushboolean(lua, value.get<bool>());
    } else if (value.is_number_integer()) {
        lua_pushinteger(lua, value.get<lua_Integer>());
    } else if (value.is_number()) {
        lua_pushnumber(lua, value.get<lua_Number>());
    } else if (value.is_string()) {
        push(lua, value.get_ref<const std::string&>());
    } else if (value.is_array()) {
        lua_newtable(lua);
        lua_Integer position = 0;
        for (const Json& item : value) {
            push(lua, item);
            lua_rawseti(lua, -2, ++position);
        }
    } else if (value.is_object()) {
        lua_newtable(lua);
        for (const auto& [key, item] : value.items()) {
            push(lua, key);
            push(lua, item);
            lua_rawset(lua, -3);
        }
    } else {
        // Lua tables store no nil: `{"a": null}` arrives without the field, and a null within a
        // list leaves a hole.
        lua_pushnil(lua);
    }
}

// Lua is built as C++, so its own errors unwind through here as exceptions of another type.
int dispatch(lua_State* lua) {
    const auto& entry = *static_cast<const Entry*>(lua_touserdata(lua, lua_upvalueindex(1)));
    try {
        push(lua, entry.body(lua));
        return 1;
    } catch (const std::exception& failure) {
        return luaL_error(lua, "game.%s: %s", entry.name, failure.what());
    }
}

}  // namespace

bool Function::test() const {
    // `lua_call` takes the function off the stack, so a copy is called and `test` can be repeated.
    lua_pushvalue(lua_, index_);
    lua_call(lua_, 0, 1);
    const bool result = lua_toboolean(lua_, -1);
    lua_pop(lua_, 1);
    return result;
}

void Fields::finish() const {
    if (!unread_.empty()) throw std::invalid_argument("there is no field '" + unread_.begin().key() + "'");
}

namespace detail {

bool Argument::is_nil() const {
    return lua_isnoneornil(lua, index);
}

template <>
bool Argument::as() const {
    luaL_checktype(lua, index, LUA_TBOOLEAN);
    return lua_toboolean(lua, index);
}

template <>
int Argument::as() const {
    const lua_Integer value = luaL_checkinteger(lua, index);
    luaL_argcheck(lua, std::in_range<int>(value), index, "out of range");
    return static_cast<int>(value);
}

template <>
double Argument::as() const {
    const double value = luaL_checknumber(lua, index);
    luaL_argcheck(lua, std::isfinite(value), index, "not a finite number");
    return value;
}

template <>
float Argument::as() const {
    return static_cast<float>(as<double>());
}

template <>
std::string Argument::as() const {
    return string_at(lua, index);
}

template <>
Json Argument::as() const {
    return to_json(lua, index, 0);
}

template <>
Fields Argument::as() const {
    // Checked first, because the conversion to `Json` would accept a string or a number as well.
    luaL_checktype(lua, index, LUA_TTABLE);
    Json table = as<Json>();
    luaL_argcheck(lua, table.is_object(), index, "named fields expected");
    return Fields(std::move(table));
}

template <>
Function Argument::as() const {
    luaL_checktype(lua, index, LUA_TFUNCTION);
    return {lua, index};
}

void add_call(const char* name, std::function<Json(lua_State*)> body) {
    entries().push_back({name, std::move(body)});
}

}  // namespace detail

void install_calls(lua_State* lua) {
    lua_newtable(lua);
    for (Entry& entry : entries()) {
        // The table being filled also shows which names are taken.
        if (lua_getfield(lua, -1, entry.name) != LUA_TNIL) {
            throw std::logic_error(std::string("two calls are named game.") + entry.name);
        }
        lua_pop(lua, 1);
        lua_pushlightuserdata(lua, &entry);
        lua_pushcclosure(lua, dispatch, 1);
        lua_setfield(lua, -2, entry.name);
    }
    lua_setglobal(lua, "game");
}

}  // namespace drive
