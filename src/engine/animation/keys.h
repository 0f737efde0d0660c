/// Finds a moment among keys that are ordered by their `time`.
#pragma once

#include <algorithm>
#include <vector>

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

}  // namespace engine
