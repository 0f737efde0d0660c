/// The Lua state in which content files run. Only the resource store uses it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/value.h"

struct lua_State;

namespace engine {

class Sandbox {
public:
    struct Source {
        std::string name;  ///< For error messages; also tells files apart.
        std::string code;
    };
    /// How `import` and `text` reach other resources. Both throw when there is none.
    struct Resources {
        std::function<Source(std::string_view path)> source;
        std::function<std::string(std::string_view path)> text;
    };

    explicit Sandbox(Resources resources);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// What the file at that path returns. Later calls give the same value.
    Value import(std::string_view path);
    Value evaluate(const Source& source);
    /// Lets the file at that path run anew.
    void forget(std::string_view path);

private:
    static int lua_import(lua_State* lua);
    static int lua_text(lua_State* lua);
    bool push_import(std::string_view path);
    void push_result(const Source& source);
    Value pop_value(std::string_view name);
    Value convert(int depth);
    Value convert_table(int depth);
    /// The one copy of a text or table that all its equals share.
    Value shared(Value value);

    /// Hashes and compares values whose members are already shared.
    struct Likeness {
        std::size_t operator()(const Value& value) const noexcept;
        bool operator()(const Value& a, const Value& b) const;
    };

    Resources resources_;
    lua_State* lua_;
    std::vector<std::string> importing_;
    std::map<std::string, Value> results_;
    std::unordered_map<const void*, Value> converted_;        ///< The Lua tables met in the conversion under way.
    std::unordered_set<Value, Likeness, Likeness> distinct_;  ///< Content repeats itself a great deal.
};

}  // namespace engine
