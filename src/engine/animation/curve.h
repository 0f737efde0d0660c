/// Values that change along a parameter: eases, float curves and colour gradients.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Value;

/// How a change is spread over its time.
enum class Ease {
    linear,
    step,  ///< Holds the start until the very end.
    in_quad,
    out_quad,
    in_out_quad,
    in_cubic,
    out_cubic,
    in_out_quart,
    in_out_sine,
    in_back,   ///< Draws back before it sets off.
    out_back,  ///< Overshoots and settles.
    out_bounce,
    out_elastic,
};

/// The share of the change made at `t`, which is held within 0..1. Exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float t);
/// What content calls the eases.
std::span<const std::string_view> enum_names(Ease);

/// A float function given by keys. It is level before the first key and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::linear;  ///< Of the way from the previous key to this one.
    };

    std::vector<Key> keys;  ///< In order of time.

    /// `{{time, value [, ease]}, ...}`, or one number for a constant.
    static Curve from_value(const Value& value);
    static Curve constant(float value) { return {{{0, value}}}; }
    static Curve line(float at_zero, float at_one) { return {{{0, at_zero}, {1, at_one}}}; }

    bool empty() const { return keys.empty(); }
    /// 0 for a curve without keys.
    float at(float time) const;
};

/// A colour along 0..1, with separate keys for colour and opacity. White and opaque where it has none.
struct Gradient {
    struct ColorKey {
        float time = 0;
        Color color;  ///< Its opacity is not used.
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    std::vector<ColorKey> colors;  ///< In order of time.
    std::vector<AlphaKey> alphas;  ///< In order of time.

    /// `{colors = {{time, color}, ...}, alphas = {{time, alpha}, ...}}`
    static Gradient from_value(const Value& value);
    Color at(float time) const;
};

}  // namespace engine
