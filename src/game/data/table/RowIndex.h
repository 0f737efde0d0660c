/// A table manager's own dictionary of its rows, in table order.
#pragma once

#include "engine/base/ordered_map.h"
#include "game/core/prelude.h"

namespace game {

template <class Key, class Row>
class RowIndex {
public:
    /// Throws when there is no such row.
    const Row& operator[](const Key& key) const { return *rows_.at(key); }
    const Row& at(const Key& key) const { return *rows_.at(key); }
    /// Null when there is no such row.
    const Row* find(const Key& key) const { return contains(key) ? rows_.at(key) : nullptr; }
    bool contains(const Key& key) const { return rows_.contains(key); }
    int size() const { return static_cast<int>(rows_.size()); }

    /// Walks pairs of a key and a pointer to its row.
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// Throws when the key is taken.
    void add(const Key& key, const Row& row) { rows_.add(key, &row); }
    void clear() { rows_.clear(); }

private:
    OrderedMap<Key, const Row*> rows_;
};

/// The key of a row that two numbers name: "4_2".
inline std::string PairKey(int first, int second) {
    return fmt::format("{}_{}", first, second);
}

}  // namespace game
