/*
 * Does the arithmetic with the compiler's overflow-checking built-ins and, when a result doesn't
 * fit, puts the nearer limit in its place. Division and remainder treat -1 apart, because the
 * lowest value divided by -1 doesn't fit in 64 bits.
 */
#include "engine/base/amount.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "engine/base/math.h"

namespace engine {

Amount Amount::from_float(double value) {
    return to_int64(value);
}

int Amount::to_int() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value_, Limits::min(), Limits::max()));
}

Amount& Amount::operator+=(Amount other) {
    // A sum only overflows when both sides have the same sign, so the sign of one tells which
    // limit was passed.
    if (__builtin_add_overflow(value_, other.value_, &value_)) value_ = other.value_ > 0 ? highest : lowest;
    return *this;
}

Amount& Amount::operator-=(Amount other) {
    if (__builtin_sub_overflow(value_, other.value_, &value_)) value_ = other.value_ < 0 ? highest : lowest;
    return *this;
}

Amount& Amount::operator*=(Amount other) {
    // Taken first, because the multiplication overwrites value_ even when it overflows.
    const bool same_sign = (value_ < 0) == (other.value_ < 0);
    if (__builtin_mul_overflow(value_, other.value_, &value_)) value_ = same_sign ? highest : lowest;
    return *this;
}

Amount& Amount::operator/=(Amount divisor) {
    if (divisor == 0) throw std::domain_error("an amount was divided by zero");
    // Negation subtracts from 0, so the lowest value becomes the highest.
    if (divisor == -1) return *this = -*this;  // The lowest value has no opposite.
    value_ /= divisor.value_;
    return *this;
}

Amount& Amount::operator%=(Amount divisor) {
    if (divisor == 0) throw std::domain_error("an amount was divided by zero");
    value_ = divisor == -1 ? 0 : value_ % divisor.value_;
    return *this;
}

std::ostream& operator<<(std::ostream& out, Amount amount) {
    return out << amount.value();
}

}  // namespace engine
