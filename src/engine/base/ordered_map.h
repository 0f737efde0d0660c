/// A map that is walked in the order in which its keys were added.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// As with a vector, adding or erasing moves the values: do not keep a reference across either.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) add(key, value);
    }

    /// Throws if the key is already there.
    Value& add(const Key& key, Value value) {
        if (!positions_.emplace(key, entries_.size()).second) throw std::invalid_argument("duplicate key " + name(key));
        return entries_.emplace_back(key, std::move(value)).second;
    }

    /// The key's value, added as a default one if it is missing.
    Value& operator[](const Key& key) {
        Value* value = find(key);
        return value ? *value : add(key, Value{});
    }

    /// Null if the key is missing.
    const Value* find(const Key& key) const {
        const auto position = positions_.find(key);
        return position == positions_.end() ? nullptr : &entries_[position->second].second;
    }
    Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    /// Throws if the key is missing.
    const Value& at(const Key& key) const {
        const Value* value = find(key);
        if (!value) throw std::out_of_range("missing key " + name(key));
        return *value;
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    /// Whether the key was there.
    bool erase(const Key& key) {
        const auto removed = positions_.extract(key);
        if (!removed) return false;
        entries_.erase(entries_.begin() + removed.mapped());
        for (auto& [other, position] : positions_) position -= position > removed.mapped();
        return true;
    }

    void clear() {
        entries_.clear();
        positions_.clear();
    }

    std::vector<Key> keys() const {
        std::vector<Key> result;
        for (const auto& entry : entries_) result.push_back(entry.first);
        return result;
    }

    std::vector<Value> values() const {
        std::vector<Value> result;
        for (const auto& entry : entries_) result.push_back(entry.second);
        return result;
    }

    bool contains(const Key& key) const { return positions_.contains(key); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    static std::string name(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            return std::to_string(static_cast<long long>(key));
        } else if constexpr (std::is_arithmetic_v<Key> || std::is_convertible_v<Key, std::string_view>) {
            return fmt::format("{}", key);
        } else {
            return "in a map";
        }
    }

    std::vector<value_type> entries_;
    std::map<Key, std::size_t> positions_;
};

}  // namespace engine
