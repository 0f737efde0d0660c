/*
 * Builds content values and reads them back with a check of their kind. Texts and tables sit
 * behind shared pointers to const data, so copying a Value copies no content. The typed readers
 * check first and leave through throw_expected, whose message names both what was wanted and what
 * was found.
 */
#include "engine/assets/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

ContentError::ContentError(std::string_view place, const std::exception& inner)
    : std::runtime_error(place.empty() ? inner.what() : fmt::format("{}: {}", place, inner.what())) {}

Value::Value(std::string text) : data_(std::make_shared<const std::string>(std::move(text))) {}

Value::Value(Table table) {
    // Sorted while the table is still mutable; entries() promises this order.
    std::ranges::sort(table.entries, {}, &Entry::first);
    data_ = std::make_shared<const Table>(std::move(table));
}

bool Value::flag() const {
    if (!is_bool()) throw_expected("true or false");
    return std::get<bool>(data_);
}

double Value::number() const {
    if (!is_number()) throw_expected("a number");
    return std::get<double>(data_);
}

long long Value::integer() const {
    constexpr double too_large = 0x1p63;
    // NaN fails the comparison with its own floor, and infinity fails the range check, so the cast
    // below gets only values that fit. 2.5 is refused too, since its floor is 2.
    if (!is_number() || number() != std::floor(number()) || std::abs(number()) >= too_large)
        throw_expected("a whole number");
    return static_cast<long long>(number());
}

const std::string& Value::text() const {
    if (!is_text()) throw_expected("a text");
    return *std::get<std::shared_ptr<const std::string>>(data_);
}

const Value::Table& Value::table() const {
    if (!is_table()) throw_expected("a table");
    return *std::get<std::shared_ptr<const Table>>(data_);
}

std::span<const Value> Value::items() const {
    return table().items;
}

std::span<const Value::Entry> Value::entries() const {
    return table().entries;
}

const std::string& Value::type() const {
    static const std::string none;
    return is_table() ? table().type : none;
}

const Value& Value::operator[](std::string_view name) const {
    // Returned by reference, so it has to outlive the call. Looking up a name in this nil throws,
    // as it is no table: a["x"]["y"] fails when x is absent.
    static const Value nil;
    for (const auto& [key, value] : table().entries) {
        if (key == name) return value;
    }
    return nil;
}

const void* Value::identity() const {
    return is_table() ? &table() : nullptr;
}

void Value::throw_expected(std::string_view wanted) const {
    const std::string found = is_nil()         ? "nothing"
                              : is_bool()      ? fmt::to_string(flag())
                              : is_number()    ? fmt::to_string(number())
                              : is_text()      ? fmt::format("\"{}\"", text())
                              : type().empty() ? "a table"
                                               : type();
    throw ContentError(fmt::format("expected {}, found {}", wanted, found));
}

}  // namespace engine
