/*
 * Fades the signal in and out with a window, runs a recursive Fourier transform over it and scales
 * the strengths back to amplitudes. The window keeps a tone that falls between two bands from
 * spilling over the rest.
 */
#include "engine/audio/spectrum.h"

#include <bit>
#include <cmath>
#include <complex>
#include <stdexcept>

#include "engine/base/math.h"

namespace engine {
namespace {

using Complex = std::complex<float>;

// The window's constant term and also its average, because the cosines cancel over a whole period.
// spectrum_of() divides by it to undo the level the window takes away.
constexpr float window_mean = 0.35875f;

float blackman_harris(float share) {
    const float angle = 2 * pi * share;
    return window_mean - 0.48829f * std::cos(angle) + 0.14128f * std::cos(2 * angle) - 0.01168f * std::cos(3 * angle);
}

/// The fast Fourier transform of every `stride`th value of `input`.
void transform(const float* input, std::size_t stride, std::span<Complex> output) {
    const std::size_t half = output.size() / 2;
    if (half == 0) {
        output[0] = *input;
        return;
    }
    transform(input, 2 * stride, output.first(half));
    transform(input + stride, 2 * stride, output.last(half));
    for (std::size_t i = 0; i < half; ++i) {
        // Both halves are read before either is overwritten, so the results can share their place.
        const Complex even = output[i], odd = output[i + half] * std::polar(1.f, -pi * i / half);
        output[i] = even + odd;
        output[i + half] = even - odd;
    }
}

}  // namespace

std::vector<float> spectrum_of(std::span<const float> signal) {
    const std::size_t size = signal.size();
    // Each step of transform() halves the size down to 1. An empty signal is refused here too.
    if (!std::has_single_bit(size)) throw std::invalid_argument("A spectrum's size must be a power of two");
    std::vector<float> windowed(size);
    for (std::size_t i = 0; i < size; ++i) windowed[i] = signal[i] * blackman_harris(static_cast<float>(i) / size);
    std::vector<Complex> waves(size);
    transform(windowed.data(), 1, waves);

    std::vector<float> bands(size / 2);
    // A sine splits its strength between a band and its mirror image, hence the 2. With 1024
    // values and amplitude 0.5 the wave measures about 91.8, and 91.8 * 2 / 367.4 gives 0.5 again.
    for (std::size_t i = 0; i < bands.size(); ++i) bands[i] = std::abs(waves[i]) * 2 / (size * window_mean);
    return bands;
}

}  // namespace engine
