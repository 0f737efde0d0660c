/*
 * Computes how values change along a parameter: the ease formulas, keyed float curves and colour
 * gradients. Both `from_value` functions build their keys through `read_keys`, which refuses times
 * that go down, and the `at` functions rely on that order when `span_at` searches for the keys
 * around a moment. A curve then bends the share between two keys with `eased`, while a gradient
 * blends evenly.
 */
#include "engine/animation/curve.h"

#include <cmath>

#include "engine/animation/keys.h"
#include "engine/assets/fields.h"

namespace engine {
namespace {

// Negative until `t` reaches about 0.63, lowest at about 0.42 with -0.1, and exactly 0 and 1 at
// the ends.
float in_back(float t) {
    constexpr float pull = 1.70158f;  // Swings out by a tenth of the change.
    return t * t * ((pull + 1) * t - pull);
}

/// A fall and three bounces, each a quarter as high as the one before.
float out_bounce(float t) {
    const float x = t * 2.75f;
    // A parabola that is lowest at `middle`, with `1 - height`, and back at 1 a distance of
    // `sqrt(height)` to either side. The second arc spans 1.5 ± 0.5, so it meets its neighbours at
    // 1 when `x` is 1 and 2.
    const auto arc = [x](float middle, float height) { return 1 - height + (x - middle) * (x - middle); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.f / 4);
    if (x < 2.5f) return arc(2.25f, 1.f / 16);
    return arc(2.625f, 1.f / 64);
}

}  // namespace

float eased(Ease ease, float t) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(t > 0)) return 0;
    // The only way `step` gets to 1. It also cuts off the remainder of about 0.001 that
    // `out_elastic` still has at the end.
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::step: return 0;
        case Ease::in_quad: return t * t;
        case Ease::out_quad: return 1 - left * left;
        // Both halves give 0.5 at the middle, so they join without a jump.
        case Ease::in_out_quad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::in_cubic: return t * t * t;
        case Ease::out_cubic: return 1 - left * left * left;
        case Ease::in_out_quart: return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * left * left * left * left;
        case Ease::in_out_sine: return (1 - std::cos(pi * t)) / 2;
        case Ease::in_back: return in_back(t);
        // `in_back` run from the other end: it rises to about 1.1 before it settles, so results
        // can leave 0..1.
        case Ease::out_back: return 1 - in_back(left);
        case Ease::out_bounce: return out_bounce(t);
        // Swings around 1 with a period of 0.3 and halves its reach with every 0.1: at 0.3 the
        // reach is 1/8, which gives 0.875.
        case Ease::out_elastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3f);
    }
    return t;
}

// In the order of `Ease`. The parameter has no use but to select this overload.
std::span<const std::string_view> enum_names(Ease) {
    static constexpr std::string_view names[] = {"linear",   "step",       "in_quad",      "out_quad",    "in_out_quad",
                                                 "in_cubic", "out_cubic",  "in_out_quart", "in_out_sine", "in_back",
                                                 "out_back", "out_bounce", "out_elastic"};
    return names;
}

Curve Curve::from_value(const Value& value) {
    if (value.is_number()) return constant(read_as<float>(value));
    return {read_keys<Key>(value, 3, [](float time, std::span<const Value> parts) {
        return Key{time, read_as<float>(parts[1]), parts.size() > 2 ? read_as<Ease>(parts[2]) : Ease::linear};
    })};
}

float Curve::at(float time) const {
    if (keys.empty()) return 0;
    // Between `{0, 10}` and `{2, 20, "in_quad"}`, time 1 gives a share of 0.5, eased to 0.25, and
    // so 12.5. Outside the keys both ends are the same key, which leaves no difference to add. Two
    // keys at one time make a jump, and the later one counts from that time on.
    const auto [from, to, share] = span_at(keys, time);
    return from.value + (to.value - from.value) * eased(to.ease, share);
}

Gradient Gradient::from_value(const Value& value) {
    Gradient gradient;
    Fields fields(value);
    if (const Value* keys = fields.take("colors")) {
        gradient.colors = read_keys<ColorKey>(*keys, 2, [](float time, auto parts) {
            return ColorKey{time, read_as<Color>(parts[1])};
        });
    }
    if (const Value* keys = fields.take("alphas")) {
        gradient.alphas = read_keys<AlphaKey>(*keys, 2, [](float time, auto parts) {
            return AlphaKey{time, read_as<float>(parts[1])};
        });
    }
    fields.finish();
    return gradient;
}

Color Gradient::at(float time) const {
    Color color;
    if (!colors.empty()) {
        const auto [from, to, share] = span_at(colors, time);
        color = blend(from.color, to.color, share);
    }
    // The opacity is replaced on both ways out, so whatever the colour keys hold for it never
    // shows.
    if (alphas.empty()) return color.with_alpha(1);
    const auto [from, to, share] = span_at(alphas, time);
    return color.with_alpha(blend(from.alpha, to.alpha, share));
}

}  // namespace engine
