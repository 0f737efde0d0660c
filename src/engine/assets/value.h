/// What a content file evaluates to: an immutable tree of plain values, cheap to copy.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Bad content. Each reader on the way out puts its own place in front, so the one line names file, object and field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(std::string_view place, const std::exception& inner);
};

class Value {
public:
    struct Table;
    using Entry = std::pair<std::string, Value>;

    Value() = default;
    explicit Value(bool flag) : data_(flag) {}
    explicit Value(double number) : data_(number) {}
    explicit Value(std::string text);
    explicit Value(Table table);

    bool is_nil() const { return data_.index() == 0; }
    bool is_bool() const { return data_.index() == 1; }
    bool is_number() const { return data_.index() == 2; }
    bool is_text() const { return data_.index() == 3; }
    bool is_table() const { return data_.index() == 4; }

    /// Each throws a `ContentError` when the value is of another kind.
    bool flag() const;
    double number() const;
    long long integer() const;
    const std::string& text() const;
    /// A table's entries without names, in order.
    std::span<const Value> items() const;
    /// A table's named entries, sorted by name.
    std::span<const Entry> entries() const;

    /// "Box" for `Box { ... }`, "object" and "ref" for those two; empty for any other value.
    const std::string& type() const;
    /// A table's named entry; nil when absent.
    const Value& operator[](std::string_view name) const;
    /// The same for every copy of one table, even when several files share it.
    const void* identity() const;
    [[noreturn]] void throw_expected(std::string_view wanted) const;

private:
    const Table& table() const;

    std::variant<std::monostate, bool, double, std::shared_ptr<const std::string>, std::shared_ptr<const Table>> data_;
};

struct Value::Table {
    std::string type;
    std::vector<Value> items;
    std::vector<Entry> entries;
};

}  // namespace engine
