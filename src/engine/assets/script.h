/// A Lua script in a sandbox: no files, no system, no modules, and bounded time and memory.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Whatever goes wrong in a script reaches its caller as a `std::runtime_error`, and the script stays usable.
class Script {
public:
    class Function;
    using Value = std::variant<std::monostate, bool, double, std::string, Function>;
    using Values = std::vector<Value>;
    using HostFunction = std::function<Value(const Values&)>;

    struct State;

    /// A function of the script. Calling one whose script is gone does nothing.
    class Function {
    public:
        void operator()(const Values& arguments) const;

    private:
        friend State;
        struct Anchor;
        std::shared_ptr<Anchor> anchor_;
    };

    Script();

    /// Offers a function to the script under a name such as "print" or "Host.print". What it throws becomes an error
    /// of the script.
    void define(std::string_view name, HostFunction function);

    /// Runs source text; compiled code is refused. `name` shows in error messages.
    void run(std::string_view source, std::string_view name);

    /// The function at a path such as "Client.App.Start", provided that it declares exactly that many parameters.
    std::optional<Function> find(std::string_view path, int parameter_count) const;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
