/*
 * Resolves content paths to files, Lua values and loaded assets. Lookups go through one index,
 * filled by a scan on first use and keyed by lower-case path. `locate` tries a path as a file
 * first and then as a Lua file with a remainder, which `find_description` follows through the
 * table that the sandbox returns. Loaded assets stay in two caches, by path and by description
 * table, until `release_unused` finds them unheld or a replacement drops those under its path.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <map>

#include "engine/assets/sandbox.h"
#include "engine/base/text.h"
#include "platform/files.h"

namespace engine::assets {
namespace {

namespace fs = std::filesystem;

struct Resource {
    std::string path;  ///< As spelt on disk, without the extension.
    std::string name;  ///< For error messages.
    // Empty for a replacement that has no shipped file behind it.
    fs::path file;
    bool is_lua = false;
    // When set, `contents` returns this and leaves the file unread.
    std::optional<std::string> replacement;
};

/// A resource, and what is left of the path when it leads into a family.
struct Location {
    const Resource* resource = nullptr;
    // Points into the path given to `locate`, so a `Location` must not outlive that string.
    std::string_view inner;
};

std::map<std::string, Resource> scan_content() {
    std::map<std::string, Resource> found;
    for (const fs::path& root : platform::files::content_roots()) {
        // A root that cannot be opened yields no entries instead of throwing.
        std::error_code missing_root;
        for (const auto& entry : fs::recursive_directory_iterator(root, missing_root)) {
            // What is no folder is kept even when it is no regular file, so that reading it says what it is.
            std::error_code unknown;
            if (entry.is_directory(unknown) || !entry.exists(unknown)) continue;
            const fs::path relative = entry.path().lexically_relative(root);
            // Drops the last extension only: "models/rocks.lua" becomes "models/rocks", and
            // "a.b.png" becomes "a.b".
            const std::string path = fs::path(relative).replace_extension().generic_string();
            // `emplace` keeps the first holder of a key, so an earlier root wins over a later one.
            // Files that differ only in case or extension share a key too.
            found.emplace(to_lower(path), Resource{path, "content/" + relative.generic_string(), entry.path(),
                                                   relative.extension() == ".lua"});
        }
    }
    return found;
}

// The scan happens once, so files added later are not seen. A map keeps pointers to its entries
// valid while `replace` adds others, and gives `list` its order.
std::map<std::string, Resource>& resources() {
    static std::map<std::string, Resource> all = scan_content();
    return all;
}

/// A few names that the game asks for carry their file's extension.
const Resource* find_file(std::string_view path) {
    auto found = resources().find(to_lower(path));
    if (found != resources().end()) return &found->second;
    // "ui/logo.png" is looked up again as "ui/logo" and accepted if the file's name really ends
    // that way; with a logo.svg on disk the answer is null.
    found = resources().find(to_lower(path.substr(0, path.rfind('.'))));
    return found != resources().end() && to_lower(found->second.name).ends_with(to_lower(path)) ? &found->second
                                                                                                : nullptr;
}

// Cuts the path at its slashes from the right, so the longest prefix that is a Lua file wins.
// "models/rocks/gold" gives models/rocks.lua and the inner path "gold".
Location locate(std::string_view path) {
    if (const Resource* resource = find_file(path)) return {resource, {}};
    // A slash at index 0 must end the loop: `slash - 1` would wrap to `npos` and the search would
    // start over from the end.
    for (auto slash = path.rfind('/'); slash != path.npos && slash > 0; slash = path.rfind('/', slash - 1)) {
        const Resource* family = find_file(path.substr(0, slash));
        if (family && family->is_lua) return {family, path.substr(slash + 1)};
    }
    return {};
}

[[noreturn]] void throw_missing(std::string_view path) {
    throw ContentError(fmt::format("there is no resource \"{}\"", path));
}

// A refusal by the platform becomes a `ContentError`, so callers meet one kind of error for
// content that cannot be read. `bytes` is a copy of a replacement, which therefore survives the
// move below.
std::string contents(const Resource& resource) try {
    auto bytes = resource.replacement ? resource.replacement
                                      : platform::files::read(resource.file, platform::files::most_text_bytes);
    if (!bytes) throw ContentError(fmt::format("{} cannot be read", resource.name));
    return std::move(*bytes);
} catch (const platform::files::Refused& refusal) {
    throw ContentError(refusal.what());
}

Sandbox::Source lua_source(std::string_view path) {
    const Resource* resource = find_file(path);
    // A file that is not Lua counts as missing here, even though its path exists.
    if (!resource || !resource->is_lua) throw_missing(path);
    return {resource->name, contents(*resource)};
}

Sandbox& sandbox() {
    static Sandbox instance({lua_source, text});
    return instance;
}

// Follows the path one name at a time, in any case. An empty rest gives the value reached; a rest
// that meets something other than a table gives nil.
Value family_member(const Value& family, std::string_view path) {
    if (path.empty()) return family;
    if (!family.is_table()) return {};
    const auto slash = path.find('/');
    const std::string name = to_lower(path.substr(0, slash));
    for (const auto& [key, member] : family.entries()) {
        // Comparing sizes first spares a lower-case copy of keys that cannot match.
        if (key.size() == name.size() && to_lower(key) == name)
            return family_member(member, slash == path.npos ? "" : path.substr(slash + 1));
    }
    return {};
}

/// Nil when the path leads to no Lua value.
Value find_description(const Location& location) {
    if (!location.resource || !location.resource->is_lua) return {};
    // Imports by the spelling on disk, not the caller's, so that differently written paths name
    // the same import and `replace` can forget it.
    return family_member(sandbox().import(location.resource->path), location.inner);
}

struct FromDescription {
    Value description;  ///< Keeps the key's address from being used again.
    Asset<void> asset;
};

struct Caches {
    // The type is part of both keys because `Asset<void>` has lost it: the callers cast back
    // without a check, and one path may be loaded as several classes.
    std::map<std::pair<std::type_index, std::string>, Asset<void>> by_path;
    std::map<std::pair<std::type_index, const void*>, FromDescription> by_description;
};

// Never destroyed: assets may hold drawing and sound resources, whose devices are closed before the process ends.
Caches& caches() {
    static auto* all = new Caches;
    return *all;
}

void replace(std::string_view path, std::string contents, bool is_lua) {
    const Resource* shipped = find_file(path);
    // A copy, since the assignment below overwrites the entry that `shipped` points to. Taking the
    // shipped spelling also turns "map/house.lua" into "map/house".
    const std::string spelt = shipped ? shipped->path : std::string(path);
    resources()[to_lower(spelt)] = {spelt, shipped ? shipped->name : spelt, {}, is_lua, std::move(contents)};
    sandbox().forget(spelt);
    // Matches by prefix to catch the members of a family: replacing "models/rocks" drops
    // "models/rocks/gold". Users who hold an old asset keep it.
    std::erase_if(caches().by_path, [&](const auto& entry) { return entry.first.second.starts_with(to_lower(spelt)); });
}

}  // namespace

bool exists(std::string_view path) {
    const Location location = locate(path);
    // A plain resource is not opened. A path into a family needs the Lua value, as the index knows
    // nothing of its entries.
    return location.resource && (location.inner.empty() || !find_description(location).is_nil());
}

std::vector<std::string> list(std::string_view folder) {
    std::vector<std::string> paths;
    // The slash keeps "models/rock" from matching "models/rocks/gold". No folder means an empty
    // prefix, which matches everything.
    const std::string prefix = folder.empty() ? "" : to_lower(folder) + "/";
    for (const auto& [key, resource] : resources()) {
        if (key.starts_with(prefix)) paths.push_back(resource.path);
    }
    if (!paths.empty()) return paths;
    // Files below the folder take precedence over a family. A table with a type, such as a `ref`,
    // is one value and is not listed.
    if (const Value family = find_description(locate(folder)); family.is_table() && family.type().empty()) {
        for (const auto& entry : family.entries()) paths.push_back(fmt::format("{}/{}", folder, entry.first));
    }
    return paths;
}

std::optional<fs::path> file(std::string_view path) {
    const Resource* resource = find_file(path);
    return resource && !resource->replacement ? std::optional(resource->file) : std::nullopt;
}

std::string source_name(std::string_view path) {
    const Location location = locate(path);
    if (!location.resource) return std::string(path);
    // For an entry of a family this reads "content/models/rocks.lua: gold".
    return location.inner.empty() ? location.resource->name
                                  : fmt::format("{}: {}", location.resource->name, location.inner);
}

Value description(std::string_view path) {
    const Value value = find_description(locate(path));
    // A Lua file that returns nil is reported like a path that leads nowhere.
    if (value.is_nil()) throw_missing(path);
    return value;
}

Value evaluate(std::string_view source, std::string_view name) {
    return sandbox().evaluate({std::string(name), std::string(source)});
}

std::optional<std::string> try_text(std::string_view path) {
    const Location location = locate(path);
    if (location.resource && !location.resource->is_lua) return contents(*location.resource);
    const Value value = find_description(location);
    if (value.is_nil()) return {};
    // A value of another kind throws instead of giving nothing, so that a wrong entry is not taken
    // for an absent one.
    if (!value.is_text()) throw ContentError(fmt::format("{} is not a text", source_name(path)));
    return value.text();
}

std::string text(std::string_view path) {
    auto found = try_text(path);
    if (!found) throw_missing(path);
    return std::move(*found);
}

void replace_text(std::string_view path, std::string text) {
    replace(path, std::move(text), false);
}

void replace_description(std::string_view path, std::string lua_source) {
    replace(path, std::move(lua_source), true);
}

void release_unused() {
    std::map<const void*, long> own_shares;  // One asset can stand in both caches.
    for (const auto& entry : caches().by_path) ++own_shares[entry.second.get()];
    for (const auto& entry : caches().by_description) ++own_shares[entry.second.asset.get()];
    const auto release = [&](const Asset<void>& asset) {
        // An asset is unused when the caches hold its only shares. One in both caches starts with
        // two; erasing the first entry lowers the real count to one, and the decrement keeps
        // `own_shares` in step for the second.
        return asset.use_count() == own_shares[asset.get()] && own_shares[asset.get()]--;
    };
    std::erase_if(caches().by_path, [&](const auto& entry) { return release(entry.second); });
    std::erase_if(caches().by_description, [&](const auto& entry) { return release(entry.second.asset); });
    malloc_trim(0);  // Hands the holes that this and the load before it have left back to the system.
}

Asset<void> detail::cached(std::type_index type, std::string_view path, const Make& make) {
    const std::pair key(type, to_lower(path));
    const auto found = caches().by_path.find(key);
    if (found != caches().by_path.end()) return found->second;
    // `make` runs before anything is stored, so a load that throws leaves no entry and the next
    // request tries again.
    return caches().by_path.emplace(key, make()).first->second;
}

Asset<void> detail::cached(std::type_index type, const Value& description, const Make& make) {
    // Only tables are cached, by identity and not by content: two tables that read alike give two
    // assets.
    if (!description.is_table()) return make();
    const std::pair key(type, description.identity());
    const auto found = caches().by_description.find(key);
    if (found != caches().by_description.end()) return found->second.asset;
    return caches().by_description.emplace(key, FromDescription{description, make()}).first->second.asset;
}

}  // namespace engine::assets
