/*
 * Turns values from Lua content into C++ fields and refuses what does not fit. `read_value` in the
 * header picks a `read_plain` for simple types and recurses for the rest, while `Fields` ticks off
 * the entries of one table as they are asked for, so that `finish` can report leftovers.
 * References are searched for from the scope outwards. Failures are thrown, and `Fields` adds the
 * field's name as they pass up.
 */
#include "engine/assets/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace engine {

// `taken_` has one flag for each named entry, at the same index as in `entries()`.
Fields::Fields(const Value& table, Object* scope) : table_(table), scope_(scope), taken_(table.entries().size()) {}

const Value* Fields::take(std::string_view name) {
    const auto entries = table_.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].first != name) continue;
        // Being asked for is enough to make an entry known, whatever the caller does with it.
        taken_[i] = true;
        return &entries[i].second;
    }
    return nullptr;
}

std::span<const Value> Fields::take_items() {
    items_taken_ = true;
    return table_.items();
}

// Call it after the last field has been read; an entry not yet asked for counts as unknown. The
// first such entry is the one reported.
void Fields::finish() const {
    for (std::size_t i = 0; i < taken_.size(); ++i) {
        if (!taken_[i]) throw ContentError(fmt::format("unknown field \"{}\"", table_.entries()[i].first));
    }
    // Catches unnamed values in a table of fields: in `{speed = 3, 7}` the 7 is reported unless
    // `take_items` was called.
    if (!items_taken_ && !table_.items().empty()) table_.items()[0].throw_expected("only named fields");
}

void Fields::throw_missing(std::string_view name) {
    throw ContentError(fmt::format("the field \"{}\" is missing", name));
}

namespace detail {
namespace {

template <class Integer>
void read_integer(const Value& value, Integer& field) {
    // Checked before the cast, which would turn -1 into a huge unsigned number.
    if (!std::in_range<Integer>(value.integer())) value.throw_expected("a number in range");
    field = static_cast<Integer>(value.integer());
}

template <class Vector>
void read_vector(const Value& value, Vector& field) {
    // One number fills all components: 2 gives (2, 2, 2) for a `Vec3`. Otherwise the list must
    // have exactly as many items as the vector.
    if (value.is_number()) {
        field = Vector(read_as<typename Vector::value_type>(value));
        return;
    }
    const auto items = list_items(value, Vector::length());
    for (int i = 0; i < Vector::length(); ++i) read_plain(items[i], field[i]);
}

/// Breadth first, so that the nearest match wins.
Object* find_below(Object& scope, std::string_view path) {
    std::vector<Object*> queue{&scope};
    // Goes by index because the queue grows inside the loop, which may move its storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (Object* found = queue[i]->find(path).get()) return found;
        for (const auto& child : queue[i]->child_list()) queue.push_back(child.get());
    }
    return nullptr;
}

// Looks below the scope first, then below each container further out, so the closest surroundings
// win. Without a scope the loop does not run and the result is null.
Object* find_nearest(Object* scope, std::string_view path) {
    if (path == ".") return scope;
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (; scope; scope = scope->container()) {
        // Goes up by `parent`, not by `container` as the loop does, and looks up the rest from
        // there: "../Door" searches for "Door" starting at the parent.
        if (first == "..") {
            Object* parent = scope->parent().get();
            return slash == path.npos || !parent ? parent : find_nearest(parent, path.substr(slash + 1));
        }
        if (Object* found = find_below(*scope, path)) return found;
        // The scope may itself bear the first name: for "Rocket/Flame" and a scope called Rocket,
        // "Flame" is looked up in it.
        if (scope->name() != first) continue;
        if (Object* found = slash == path.npos ? scope : scope->find(path.substr(slash + 1)).get()) return found;
    }
    return nullptr;
}

}  // namespace

void read_plain(const Value& value, bool& field) {
    field = value.flag();
}
void read_plain(const Value& value, int& field) {
    read_integer(value, field);
}
void read_plain(const Value& value, unsigned& field) {
    read_integer(value, field);
}
void read_plain(const Value& value, std::int64_t& field) {
    read_integer(value, field);
}
void read_plain(const Value& value, float& field) {
    field = static_cast<float>(value.number());
}
void read_plain(const Value& value, double& field) {
    field = value.number();
}
void read_plain(const Value& value, std::string& field) {
    field = value.text();
}
void read_plain(const Value& value, Value& field) {
    field = value;
}
void read_plain(const Value& value, Vec2& field) {
    read_vector(value, field);
}
void read_plain(const Value& value, Vec3& field) {
    read_vector(value, field);
}
void read_plain(const Value& value, Vec4& field) {
    read_vector(value, field);
}
void read_plain(const Value& value, Int2& field) {
    read_vector(value, field);
}
void read_plain(const Value& value, Int3& field) {
    read_vector(value, field);
}

void read_plain(const Value& value, Quat& field) {
    // Without this check a single number would pass as a `Vec3` and set all three angles.
    if (!value.is_table()) value.throw_expected("three Euler angles");
    field = from_euler(read_as<Vec3>(value));
}

void read_plain(const Value& value, Color& field) {
    if (value.is_text()) {
        field = Color::hex(value.text());
        return;
    }
    // Three channels get an alpha of 1. Anything else is read as a `Vec4`, so a list of two fails
    // on its count.
    const Vec4 channels = value.items().size() == 3 ? Vec4(read_as<Vec3>(value), 1) : read_as<Vec4>(value);
    field = {channels.r, channels.g, channels.b, channels.a};
}

// The position found becomes the enum's value in `read_value`, so `names` must follow the
// enumerators in order from 0.
int index_of_name(const Value& value, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, value.text());
    if (found == names.end()) value.throw_expected(fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

Object& resolve_reference(const Value& reference, Object* scope) {
    if (reference.type() != "ref") reference.throw_expected("ref \"Name\"");
    // A `ref` is a typed table whose single unnamed item is the path.
    const std::string& path = list_items(reference, 1)[0].text();
    Object* found = find_nearest(scope, path);
    if (!found) throw ContentError(fmt::format("ref \"{}\" leads nowhere", path));
    return *found;
}

std::span<const Value> list_items(const Value& list, std::optional<std::size_t> count) {
    // Named entries are refused, not skipped, so that in `{1, 2, x = 3}` the x does not vanish
    // unnoticed.
    if (!list.entries().empty()) throw ContentError(fmt::format("unknown field \"{}\"", list.entries()[0].first));
    if (count && list.items().size() != *count) {
        throw ContentError(fmt::format("expected {} values, found {}", *count, list.items().size()));
    }
    return list.items();
}

}  // namespace detail
}  // namespace engine
