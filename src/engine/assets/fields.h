/// Reads content into C++ fields. A class names its fields once:
///
///     void Door::describe(Fields& fields) {
///         fields("speed", speed_);
///         fields.required("hinge", hinge_);
///     }
///
/// A field may be:
/// - a bool, number, string or raw `Value`;
/// - a vector (`{1, 2, 3}`, or one number for all), a `Quat` (Euler angles) or a `Color` ("#RRGGBB" or `{r, g, b, a}`);
/// - an enum, by number, or by name where an `enum_names(Enum)` beside it returns the names in order;
/// - a `Ref` to an object or to a component (`ref "Name"`);
/// - an `Asset` (a path, or its description in place);
/// - a class with a `describe(Fields&)` or a `static T from_value(const Value&)`;
/// - a `std::optional`, `vector` or `array` of those, or a `std::map` or vector of pairs from names to those.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/value.h"
#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace engine {

/// `scope` is the object from which references are looked up; null outside a template.
template <class T>
void read_value(const Value& value, T& field, Object* scope = nullptr);

template <class T>
T read_as(const Value& value, Object* scope = nullptr) {
    T result{};
    read_value(value, result, scope);
    return result;
}

/// One table of content, being read.
class Fields {
public:
    explicit Fields(const Value& table, Object* scope = nullptr);

    /// Leaves the field as it is when the content does not name it.
    template <class T>
    void operator()(std::string_view name, T& field) {
        const Value* value = take(name);
        if (!value) return;
        try {
            read_value(*value, field, scope_);
        } catch (const std::exception& failure) {
            throw ContentError(name, failure);
        }
    }

    template <class T>
    void required(std::string_view name, T& field) {
        if (!has(name)) throw_missing(name);
        (*this)(name, field);
    }

    bool has(std::string_view name) const { return !table_[name].is_nil(); }
    /// A named entry as it stands, counted as known; null when absent.
    const Value* take(std::string_view name);
    /// The entries without names, counted as known.
    std::span<const Value> take_items();
    Object* scope() const { return scope_; }

    /// Throws if the table holds anything that nobody asked for.
    void finish() const;

private:
    [[noreturn]] static void throw_missing(std::string_view name);

    Value table_;
    Object* scope_;
    std::vector<bool> taken_;
    bool items_taken_ = false;
};

namespace detail {

void read_plain(const Value& value, bool& field);
void read_plain(const Value& value, int& field);
void read_plain(const Value& value, unsigned& field);
void read_plain(const Value& value, std::int64_t& field);
void read_plain(const Value& value, float& field);
void read_plain(const Value& value, double& field);
void read_plain(const Value& value, std::string& field);
void read_plain(const Value& value, Value& field);
void read_plain(const Value& value, Vec2& field);
void read_plain(const Value& value, Vec3& field);
void read_plain(const Value& value, Vec4& field);
void read_plain(const Value& value, Int2& field);
void read_plain(const Value& value, Int3& field);
void read_plain(const Value& value, Quat& field);
void read_plain(const Value& value, Color& field);

int index_of_name(const Value& value, std::span<const std::string_view> names);
/// The object that a `ref "..."` leads to from `scope`; throws when it leads nowhere.
Object& resolve_reference(const Value& reference, Object* scope);
/// A list's items; throws if it also has named entries, or, given a count, any other number of items.
std::span<const Value> list_items(const Value& list, std::optional<std::size_t> count = {});

template <class T>
void read_nested(const Value& value, Ref<T>& field, Object* scope) {
    Object& target = resolve_reference(value, scope);
    if constexpr (std::is_same_v<T, Object>) {
        field = target;
    } else {
        field = target.require<T>();
    }
}

template <class T>
void read_nested(const Value& value, Asset<T>& field, Object*) {
    field = value.is_text() ? assets::load<T>(value.text()) : assets::detail::from_description<T>(value);
}

template <class T>
void read_nested(const Value& value, std::optional<T>& field, Object* scope) {
    field = read_as<T>(value, scope);
}

template <class T>
void read_nested(const Value& value, std::vector<T>& field, Object* scope) {
    field.clear();
    for (const Value& item : list_items(value)) field.push_back(read_as<T>(item, scope));
}

template <class T, std::size_t count>
void read_nested(const Value& value, std::array<T, count>& field, Object* scope) {
    const auto items = list_items(value, count);
    for (std::size_t i = 0; i < count; ++i) read_value(items[i], field[i], scope);
}

template <class T>
void read_nested(const Value& value, std::vector<std::pair<std::string, T>>& field, Object* scope) {
    field.clear();
    Fields fields(value, scope);
    for (const auto& entry : value.entries()) fields(entry.first, field.emplace_back(entry.first, T{}).second);
    fields.finish();
}

template <class T, class Order>
void read_nested(const Value& value, std::map<std::string, T, Order>& field, Object* scope) {
    Fields fields(value, scope);
    for (const auto& entry : value.entries()) fields(entry.first, field[entry.first]);
    fields.finish();
}

}  // namespace detail

template <class T>
void read_value(const Value& value, T& field, Object* scope) {
    if constexpr (requires { detail::read_plain(value, field); }) {
        detail::read_plain(value, field);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { enum_names(field); }) {
            if (value.is_text()) {
                const auto& names = enum_names(field);
                const std::vector<std::string_view> views(std::begin(names), std::end(names));
                field = static_cast<T>(detail::index_of_name(value, views));
                return;
            }
        }
        field = static_cast<T>(value.integer());
    } else if constexpr (requires { T::from_value(value); }) {
        field = T::from_value(value);
    } else if constexpr (requires(Fields & fields) { field.describe(fields); }) {
        Fields fields(value, scope);
        field.describe(fields);
        fields.finish();
    } else {
        detail::read_nested(value, field, scope);
    }
}

template <class T>
Asset<T> assets::detail::from_description(const Value& description) {
    return std::static_pointer_cast<const T>(cached(typeid(T), description, [&]() -> Asset<void> {
        if constexpr (requires { T::from_value(description); }) {
            return std::make_shared<const T>(T::from_value(description));
        } else if constexpr (requires(T & asset, Fields & fields) { asset.describe(fields); }) {
            auto asset = std::make_shared<T>();
            read_value(description, *asset);
            return asset;
        } else {
            description.throw_expected("a resource path");
        }
    }));
}

}  // namespace engine
