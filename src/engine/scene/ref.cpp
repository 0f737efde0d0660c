/*
 * Frees the shared life cells behind handles and words the error for using a dead or empty one.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace engine::detail {
namespace {

std::string without_namespaces(std::string_view name) {
    // Searching back from the first '<' spares the template arguments: engine::Ref<engine::Object>
    // gives Ref<engine::Object>.
    const auto separator = name.rfind("::", name.find('<'));
    return std::string(separator == name.npos ? name : name.substr(separator + 2));
}

}  // namespace

void Life::release() {
    // The last holder frees the cell, so a handle can still ask after its target has died.
    if (--cell_->holders == 0) delete cell_;
}

// The handle's class may be incomplete, so its name comes from the compiler's "... [with T = name]".
void Life::throw_gone(const char* function) const {
    std::string_view type = function;
    if (const auto start = type.find("T = "); start != type.npos) type.remove_prefix(start + 4);
    type = type.substr(0, type.find_first_of(";]"));
    throw std::logic_error((cell_ ? "used a destroyed " : "used an empty handle to ") + without_namespaces(type));
}

std::string plain_name(const std::type_info& type) {
    // Demangling returns a malloc'd buffer, or null on failure, and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return without_namespaces(name ? name.get() : type.name());
}

}  // namespace engine::detail
