/// Gives scripts the table `game`. A static `Call` in any file of this folder adds a function to it:
///
///     const Call wait{"wait", [](double seconds) { ... }};
///
/// Parameters may be bool, int, double, float, std::string, `Json` (any value), `Fields` (a table of named values),
/// `Function`, or a std::optional of those. The result is anything that converts to `Json`; null is nil. An exception
/// becomes an error at the script's line.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>

struct lua_State;

namespace drive {

using Json = nlohmann::ordered_json;

/// A function of the script. Good only during the call that received it.
class Function {
public:
    Function(lua_State* lua, int index) : lua_(lua), index_(index) {}
    /// Calls it and tells whether it returned anything but nil or false.
    bool test() const;

private:
    lua_State* lua_;
    int index_;
};

/// An argument such as `{language = "German", online = true}`.
class Fields {
public:
    explicit Fields(Json table) : unread_(std::move(table)) {}

    /// Leaves `field` as it is when the script does not name it.
    template <class T>
    Fields& read(const std::string& name, T& field) {
        if (!unread_.contains(name)) return *this;
        try {
            field = unread_[name].get<T>();
        } catch (const Json::exception&) {
            throw std::invalid_argument("the field '" + name + "' has the wrong type");
        }
        unread_.erase(name);
        return *this;
    }

    /// Throws if the script named a field that nobody read.
    void finish() const;

private:
    Json unread_;
};

namespace detail {

/// One argument on Lua's stack. Converting it to the wrong type raises the usual error.
struct Argument {
    lua_State* lua;
    int index;

    bool is_nil() const;
    template <class T>
    T as() const;
};

template <class T>
struct Reader {
    static T read(Argument argument) { return argument.as<T>(); }
};

template <class T>
struct Reader<std::optional<T>> {
    static std::optional<T> read(Argument argument) {
        return argument.is_nil() ? std::nullopt : std::optional<T>(argument.as<T>());
    }
};

template <class Result, class... Parameters>
Json invoke(const std::function<Result(Parameters...)>& body, [[maybe_unused]] lua_State* lua) {
    [[maybe_unused]] int index = 0;
    // Braces, because only they evaluate in order.
    std::tuple<std::decay_t<Parameters>...> arguments{Reader<std::decay_t<Parameters>>::read({lua, ++index})...};
    if constexpr (std::is_void_v<Result>) {
        std::apply(body, std::move(arguments));
        return nullptr;
    } else {
        return std::apply(body, std::move(arguments));
    }
}

void add_call(const char* name, std::function<Json(lua_State*)> body);

}  // namespace detail

struct Call {
    template <class Body>
    Call(const char* name, Body body) {
        detail::add_call(name, [typed = std::function(body)](lua_State* lua) { return detail::invoke(typed, lua); });
    }
};

/// Makes the global `game` from all calls.
void install_calls(lua_State* lua);

}  // namespace drive
