/// A count of ore, gold or gems: 64 bits wide, and it stops at the limits instead of wrapping round.
#pragma once

#include <fmt/format.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>
#include <utility>

namespace engine {

class Amount {
public:
    constexpr Amount() = default;
    /// Integers convert by themselves; floats do not, so that every rounding is visible (`from_float`, `scaled`).
    template <std::integral T>
    constexpr Amount(T value)
        : value_(std::cmp_greater(+value, highest) ? highest : static_cast<std::int64_t>(value)) {}

    /// Toward zero; NaN gives 0.
    static Amount from_float(double value);
    static constexpr Amount max() { return highest; }
    static constexpr Amount min() { return lowest; }

    constexpr std::int64_t value() const { return value_; }
    int to_int() const;  ///< Held within the range of int.
    constexpr float to_float() const { return static_cast<float>(value_); }
    constexpr double to_double() const { return static_cast<double>(value_); }
    std::string to_string() const { return std::to_string(value_); }

    /// The product in 32-bit float arithmetic, cut toward zero: 10 scaled by 0.7f is 7.
    Amount scaled(float factor) const { return from_float(to_float() * factor); }
    /// The product in 64-bit float arithmetic, cut toward zero.
    Amount scaled(double factor) const { return from_float(to_double() * factor); }

    Amount& operator+=(Amount other);
    Amount& operator-=(Amount other);
    Amount& operator*=(Amount other);
    Amount& operator/=(Amount divisor);  ///< Toward zero; throws on 0.
    Amount& operator%=(Amount divisor);  ///< Throws on 0.
    Amount& operator++() { return *this += 1; }
    Amount& operator--() { return *this -= 1; }
    Amount operator-() const { return Amount() -= *this; }

    friend Amount operator+(Amount a, Amount b) { return a += b; }
    friend Amount operator-(Amount a, Amount b) { return a -= b; }
    friend Amount operator*(Amount a, Amount b) { return a *= b; }
    friend Amount operator/(Amount a, Amount b) { return a /= b; }
    friend Amount operator%(Amount a, Amount b) { return a %= b; }
    friend constexpr auto operator<=>(Amount, Amount) = default;

private:
    static constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    static constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();

    std::int64_t value_ = 0;
};

std::ostream& operator<<(std::ostream& out, Amount amount);

}  // namespace engine

template <>
struct fmt::formatter<engine::Amount> : fmt::formatter<std::int64_t> {
    template <class Context>
    auto format(engine::Amount amount, Context& context) const {
        return fmt::formatter<std::int64_t>::format(amount.value(), context);
    }
};
