/// The one way in which the game reads and writes a saved value.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/amount.h"
#include "game/core/prelude.h"

namespace game {

/// A key of the preference store with its default. It keeps no copy of the value, so make one wherever it is needed:
/// `SavedInt("Buildings_Fight").Set(1)`. A stored value that cannot be read is logged and gives the default.
template <class T>
class Saved {
public:
    explicit Saved(std::string key, T fallback = T()) : key_(std::move(key)), fallback_(std::move(fallback)) {}

    T Get() const;
    void Set(const T& value) const;
    bool Exists() const;
    void Delete() const;
    const std::string& Key() const { return key_; }

private:
    std::string key_;
    T fallback_;
};

using SavedInt = Saved<int>;
using SavedFlag = Saved<bool>;  ///< The integer 1 or 0; only 1 reads as true.
using SavedFloat = Saved<float>;
using SavedText = Saved<std::string>;
using SavedAmount = Saved<Amount>;      ///< As decimal text.
using SavedTime = Saved<std::int64_t>;  ///< Unix seconds, or any other count of time, as decimal text.

/// An amount that is won or earned but still on its way to its counter, such as coins flying to the HUD. It is saved
/// meanwhile, so that the next run can pay what this one did not live to. Nothing owed is no key at all.
struct InFlight {
    const char* key;

    void Launch(Amount amount) const { Set(Get() + amount); }
    void Land(Amount amount) const { Set(Get() - amount); }
    Amount LandAll() const {
        const Amount all = Get();
        Set(0);
        return all;
    }

    Amount Get() const { return std::max<Amount>(SavedAmount(key).Get(), 0); }
    void Set(Amount amount) const { amount > 0 ? SavedAmount(key).Set(amount) : SavedAmount(key).Delete(); }
};

}  // namespace game
