/// The resource store: shipped content by path, without extension and in any case.
///
/// A path may also lead into a Lua file that returns a family: "models/rocks/gold" is the entry `gold` of
/// models/rocks.lua. Whatever is missing or broken throws a `ContentError` that names it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/value.h"

namespace engine {

/// Loaded once and shared by all its users.
template <class T>
using Asset = std::shared_ptr<const T>;

namespace assets {

bool exists(std::string_view path);
/// The paths of the files below a folder, or of the entries of a family, sorted.
std::vector<std::string> list(std::string_view folder);
/// The file behind a path, for assets that are not Lua; nothing when there is none.
std::optional<std::filesystem::path> file(std::string_view path);
/// What to call a path's source in an error message, such as "content/map/house.lua".
std::string source_name(std::string_view path);

/// What a Lua file returns. The file runs once, in the sandbox.
Value description(std::string_view path);
/// The same for Lua source held in memory.
Value evaluate(std::string_view source, std::string_view name = "text");

/// A file's contents, or the string that a Lua file returns.
std::string text(std::string_view path);
std::optional<std::string> try_text(std::string_view path);

/// For tools and tests: stand in for a text or a Lua file until the process ends.
void replace_text(std::string_view path, std::string text);
void replace_description(std::string_view path, std::string lua_source);

/// Forgets the loaded assets that nobody holds.
void release_unused();

namespace detail {
using Make = std::function<Asset<void>()>;
Asset<void> cached(std::type_index type, std::string_view path, const Make& make);
Asset<void> cached(std::type_index type, const Value& description, const Make& make);
template <class T>
Asset<T> from_description(const Value& description);  // In fields.h.
}  // namespace detail

/// Loads through `static Asset<T> T::load(path)` where there is one. Any other class is read from the path's Lua
/// description like a field (include fields.h for that).
template <class T>
Asset<T> load(std::string_view path) {
    return std::static_pointer_cast<const T>(detail::cached(typeid(T), path, [path]() -> Asset<void> {
        if constexpr (requires { T::load(path); }) {
            return T::load(path);
        } else {
            const Value source = description(path);
            try {
                return detail::from_description<T>(source);
            } catch (const std::exception& failure) {
                throw ContentError(source_name(path), failure);
            }
        }
    }));
}

/// Null when there is nothing at that path.
template <class T>
Asset<T> try_load(std::string_view path) {
    return exists(path) ? load<T>(path) : nullptr;
}

}  // namespace assets
}  // namespace engine
