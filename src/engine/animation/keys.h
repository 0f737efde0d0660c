/// Lists of keys that are ordered by their `time`: reading them, and finding a moment among them.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/value.h"

namespace engine {

/// The keys on either side of a moment; the same key twice before the first and after the last.
template <class Key>
struct KeySpan {
    const Key& from;
    const Key& to;
    float share;  ///< Of the way from one to the other.
};

/// `keys` must not be empty.
template <class Key>
KeySpan<Key> span_at(const std::vector<Key>& keys, float time) {
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin()) return {keys.front(), keys.front(), 0};
    if (next == keys.end()) return {keys.back(), keys.back(), 0};
    const Key& previous = *(next - 1);
    return {previous, *next, (time - previous.time) / (next->time - previous.time)};
}

/// Reads `{{time, value, ...}, ...}`; `make` builds one key from its time and all of its parts.
template <class Key, class Make>
std::vector<Key> read_keys(const Value& list, std::size_t most_parts, Make make) {
    if (!list.entries().empty()) list.throw_expected("a list of {time, value}");
    std::vector<Key> keys;
    for (const Value& item : list.items()) {
        const auto parts = item.items();
        if (parts.size() < 2 || parts.size() > most_parts || !item.entries().empty())
            item.throw_expected("{time, value}");
        const auto time = static_cast<float>(parts[0].number());
        if (!keys.empty() && time < keys.back().time) throw ContentError("the times must not go down");
        keys.push_back(make(time, parts));
    }
    return keys;
}

}  // namespace engine
