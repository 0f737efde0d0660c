/*
 * Runs content files as Lua chunks and converts what they return into `Value` trees. A call from
 * the engine looks in `results_` first, then has the file run and converts the value left on the
 * Lua stack; an import from within Lua takes the Lua value itself, which is kept in a registry
 * table under the lower-case path. Strings and tables pass through one set of distinct values on
 * conversion, from the leaves up, so equal content is stored once. The methods hand values to each
 * other on top of the Lua stack and must leave it balanced, also when they throw.
 */
#include "engine/assets/sandbox.h"

#include <fmt/format.h>
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/base/text.h"

namespace engine {
namespace {

constexpr int deepest_nesting = 100;
// The collector starts a new cycle once memory has grown to 125% of what was in use after the last
// one, which trades some time for a smaller heap.
constexpr int collector_pause_percent = 125;

// Keys in Lua's registry.
constexpr const char* scope_meta_key = "content.scope";
constexpr const char* modules_key = "content.modules";

// Runs with the full library, and returns the metatable of every content file's scope.
constexpr std::string_view vocabulary = R"lua(
local import, text = ...
local words = { import = import, text = text }
for name in ("assert error ipairs select tonumber tostring type setmetatable string table utf8 math"):gmatch "%S+" do
  words[name] = _G[name]
end
math.random, math.randomseed, string.dump = nil, nil, nil

function words.pairs(t)
  local keys, i = {}, 0
  for key in next, t do keys[#keys + 1] = key end
  table.sort(keys, function(a, b)
    if type(a) ~= type(b) then return type(a) < type(b) end
    return a < b
  end)
  return function()
    i = i + 1
    if keys[i] ~= nil then return keys[i], t[keys[i]] end
  end
end

local function last_index(t)
  local last = 0
  for key in next, t do
    if math.type(key) == "integer" and key > last then last = key end
  end
  return last
end

function words.with(base, changes)
  local copy, last = {}, last_index(base)
  for key, value in next, base do copy[key] = value end
  for key, value in next, changes or {} do copy[math.type(key) == "integer" and last + key or key] = value end
  return copy
end

function words.each(items, make)
  local list, counting = {}, type(items) == "number"
  for i = 1, counting and items or #items do list[#list + 1] = make(counting and i or items[i], i) end
  return list
end

function words.type_of(value) return type(value) == "table" and value.__type or nil end
function words.ref(path) return { __type = "ref", path } end

local function typed(name, fields)
  if type(fields) ~= "table" then error(name .. " needs a table", 3) end
  local copy = words.with(fields)
  copy.__type = name
  return copy
end

function words.object(first)
  if type(first) ~= "string" then return (typed("object", first)) end
  return function(fields)
    local result = typed("object", fields)
    result.name = first
    return result
  end
end

function words.component(name)
  return function(fields) return (typed(name, fields)) end
end

return { __index = function(_, name)
  if words[name] ~= nil then return words[name] end
  if not name:match "^%u" then error('unknown name "' .. name .. '"', 2) end
  return words.component(name)
end }
)lua";

// Expects the error on top of the stack. `luaL_tolstring` pushes a second, printable value, hence
// the two pops, and the text is copied before them because Lua may free it afterwards. A message
// that already starts with the file's name is not given it twice.
[[noreturn]] void throw_lua_error(lua_State* lua, std::string_view file) {
    const std::string message = luaL_tolstring(lua, -1, nullptr);
    lua_pop(lua, 2);
    throw ContentError(message.starts_with(file) ? message : fmt::format("{}: {}", file, message));
}

/// Runs a function that Lua called, turning our exceptions into Lua errors.
template <class Call>
int for_lua(lua_State* lua, Call call) {
    auto& sandbox = *static_cast<Sandbox*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const std::string path = luaL_checkstring(lua, 1);
    try {
        call(sandbox, path);
    } catch (const std::exception& failure) {
        // The "%s" keeps percent signs in the message from being read as a format.
        return luaL_error(lua, "%s", failure.what());
    }
    return 1;
}

/// Tells a shared value from all others of its kind.
std::uint64_t mark_of(const Value& value) {
    // Numbers are told apart by their bits, so 0 and -0 differ. Texts and tables are told apart by
    // address, which works only because the members of a table have been through `shared` before
    // the table itself.
    if (value.is_number()) return std::bit_cast<std::uint64_t>(value.number());
    if (value.is_bool()) return value.flag();
    return reinterpret_cast<std::uintptr_t>(value.is_text() ? &value.text() : value.identity());
}

// The kinds are compared too, since `true` and a number whose bits equal 1 would have the same
// mark.
bool same(const Value& a, const Value& b) {
    return a.is_number() == b.is_number() && a.is_bool() == b.is_bool() && mark_of(a) == mark_of(b);
}

}  // namespace

// Members count by their marks, so hashing a table does not walk the whole tree below it. It must
// draw on nothing that the comparison below ignores, or equal values would land in different
// buckets.
std::size_t Sandbox::Likeness::operator()(const Value& value) const noexcept {
    const std::hash<std::string> of_text;
    if (value.is_text()) return of_text(value.text());
    std::uint64_t hash = of_text(value.type());
    const auto mix = [&](std::uint64_t part) { hash = std::rotl((hash ^ part) * 0x9E3779B97F4A7C15, 29); };
    for (const Value& item : value.items()) mix(mark_of(item));
    for (const auto& [name, member] : value.entries()) mix(of_text(name) + mark_of(member));
    return hash;
}

bool Sandbox::Likeness::operator()(const Value& a, const Value& b) const {
    if (a.is_text() || b.is_text()) return a.is_text() && b.is_text() && a.text() == b.text();
    const auto same_entry = [](const auto& x, const auto& y) { return x.first == y.first && same(x.second, y.second); };
    return a.type() == b.type() && std::ranges::equal(a.items(), b.items(), same) &&
           std::ranges::equal(a.entries(), b.entries(), same_entry);
}

// Returns the value already in the set if there is an equal one, and drops the new one.
Value Sandbox::shared(Value value) {
    return *distinct_.insert(std::move(value)).first;
}

Sandbox::Sandbox(Resources resources) : resources_(std::move(resources)), lua_(luaL_newstate()) {
    lua_gc(lua_, LUA_GCINC, collector_pause_percent, 0, 0);
    luaL_openlibs(lua_);
    // Leaves the compiled chunk on the stack. The loop pushes the two functions that it receives
    // as `import` and `text`, and the call replaces all three with the metatable.
    luaL_loadbuffer(lua_, vocabulary.data(), vocabulary.size(), "=vocabulary");
    for (const lua_CFunction function : {lua_import, lua_text}) {
        // Lua keeps this bare pointer, so the sandbox must stay at the same address while the
        // state is open.
        lua_pushlightuserdata(lua_, this);
        lua_pushcclosure(lua_, function, 1);
    }
    lua_call(lua_, 2, 1);
    lua_setfield(lua_, LUA_REGISTRYINDEX, scope_meta_key);

    lua_newtable(lua_);
    lua_setfield(lua_, LUA_REGISTRYINDEX, modules_key);
}

Sandbox::~Sandbox() {
    lua_close(lua_);
}

// Most files are never imported by another, so Lua need not keep what they return beside our copy of it.
Value Sandbox::import(std::string_view path) {
    const std::string key = to_lower(path);
    if (const auto known = results_.find(key); known != results_.end()) return known->second;
    // False from `push_import` means that a file run earlier had imported this one, so the Lua
    // value stays for others to use.
    const bool is_shared = !push_import(path);
    const Value result = pop_value(path);
    // Must come before the result is stored, because `forget` erases that as well.
    if (!is_shared) forget(path);
    return results_[key] = result;
}

Value Sandbox::evaluate(const Source& source) {
    push_result(source);
    return pop_value(source.name);
}

// Makes the next import run the file again. Results of files that imported it earlier keep the old
// value.
void Sandbox::forget(std::string_view path) {
    results_.erase(to_lower(path));
    lua_getfield(lua_, LUA_REGISTRYINDEX, modules_key);
    lua_pushnil(lua_);
    lua_setfield(lua_, -2, to_lower(path).c_str());
    lua_pop(lua_, 1);
}

int Sandbox::lua_import(lua_State* lua) {
    return for_lua(lua, [](Sandbox& self, const std::string& path) { self.push_import(path); });
}

int Sandbox::lua_text(lua_State* lua) {
    return for_lua(lua, [lua](Sandbox& self, const std::string& path) {
        const std::string text = self.resources_.text(path);
        lua_pushlstring(lua, text.data(), text.size());
    });
}

/// True if the file had to run for it.
bool Sandbox::push_import(std::string_view path) {
    const std::string key = to_lower(path);
    lua_getfield(lua_, LUA_REGISTRYINDEX, modules_key);
    const bool known = lua_getfield(lua_, -1, key.c_str()) != LUA_TNIL;
    lua_remove(lua_, -2);
    if (known) return false;
    lua_pop(lua_, 1);

    // If a imports b and b imports a, the list holds both when a is asked for again, and the error
    // stops the endless loop.
    if (std::ranges::count(importing_, key)) throw ContentError(fmt::format("\"{}\" imports itself", path));
    importing_.push_back(key);
    try {
        push_result(resources_.source(path));
    } catch (const std::exception&) {
        // A name left behind would make the next attempt look like a file that imports itself.
        importing_.pop_back();
        throw;
    }
    importing_.pop_back();

    lua_getfield(lua_, LUA_REGISTRYINDEX, modules_key);
    // `lua_setfield` pops what it stores, so it gets a duplicate and the result stays on top for
    // the caller.
    lua_pushvalue(lua_, -2);
    lua_setfield(lua_, -2, key.c_str());
    lua_pop(lua_, 1);
    return true;
}

void Sandbox::push_result(const Source& source) {
    // The "=" tells Lua to show the name as it stands in its messages.
    const std::string chunk = "=" + source.name;
    // The mode "t" accepts source text and refuses precompiled chunks.
    if (luaL_loadbufferx(lua_, source.code.data(), source.code.size(), chunk.c_str(), "t"))
        throw_lua_error(lua_, source.name);
    lua_newtable(lua_);
    lua_getfield(lua_, LUA_REGISTRYINDEX, scope_meta_key);
    lua_setmetatable(lua_, -2);
    // The first upvalue of a loaded chunk is its table of globals. Each file gets an empty one, so
    // its globals stay its own, and names missing there go to the metatable: first the vocabulary,
    // then capitalised names as components, else an error.
    lua_setupvalue(lua_, -2, 1);
    if (lua_pcall(lua_, 0, 1, 0)) throw_lua_error(lua_, source.name);
    if (lua_isnil(lua_, -1)) {
        lua_pop(lua_, 1);
        throw ContentError(fmt::format("{}: returns nothing", source.name));
    }
}

Value Sandbox::pop_value(std::string_view name) {
    // The height without the value. Returning to it also clears the keys and values that a failed
    // conversion leaves behind.
    const int below = lua_gettop(lua_) - 1;
    converted_.clear();
    try {
        const Value value = convert(0);
        // The map is keyed by addresses, which Lua may reuse once these tables are collected, so
        // it must not outlive the conversion. Assigning a fresh one also frees its memory.
        converted_ = decltype(converted_)();
        lua_settop(lua_, below);
        return value;
    } catch (const std::exception& failure) {
        lua_settop(lua_, below);
        throw ContentError(name, failure);
    }
}

/// Converts the top of the stack, and leaves it there.
Value Sandbox::convert(int depth) {
    switch (lua_type(lua_, -1)) {
        case LUA_TBOOLEAN: return Value(lua_toboolean(lua_, -1) != 0);
        case LUA_TNUMBER: return Value(static_cast<double>(lua_tonumber(lua_, -1)));
        // Taking the length from Lua keeps strings with zero bytes whole.
        case LUA_TSTRING: return shared(Value(std::string(lua_tostring(lua_, -1), lua_rawlen(lua_, -1))));
        case LUA_TTABLE: break;
        default: return Value(Value::Table{"function", {Value()}, {}});  // No field accepts it.
    }
    // A table enters `converted_` only when it is finished, so one that contains itself is not
    // found there and recurses until this limit. The slots reserved here cover the key and value
    // of each level.
    if (depth > deepest_nesting || !lua_checkstack(lua_, 8)) throw ContentError("a table contains itself");

    const void* const table = lua_topointer(lua_, -1);
    if (const auto known = converted_.find(table); known != converted_.end()) return known->second;
    return converted_.emplace(table, shared(convert_table(depth))).first->second;
}

Value Sandbox::convert_table(int depth) {
    Value::Table table;
    std::vector<std::pair<lua_Integer, Value>> numbered;  // A nil in a list leaves a gap, which closes here.
    for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 1)) {
        Value value = convert(depth + 1);
        // `lua_next` needs the key unchanged, and `lua_tostring` would turn a number into a string
        // in place, so it is reached only for keys that are strings already.
        if (lua_isinteger(lua_, -2)) {
            numbered.emplace_back(lua_tointeger(lua_, -2), std::move(value));
        } else if (lua_type(lua_, -2) != LUA_TSTRING) {
            throw ContentError("a table's keys must be names or whole numbers");
        } else if (const std::string_view key = lua_tostring(lua_, -2); key == "__type") {
            table.type = value.text();
        } else {
            table.entries.emplace_back(key, std::move(value));
        }
    }
    // `lua_next` promises no order. Keys 4, 1 and 2 become items 0, 1 and 2 holding what was under
    // 1, 2 and 4.
    std::ranges::sort(numbered, {}, [](const auto& item) { return item.first; });
    table.items.reserve(numbered.size());
    table.entries.shrink_to_fit();
    for (auto& item : numbered) table.items.push_back(std::move(item.second));
    return Value(std::move(table));
}

}  // namespace engine
