#include "engine/render/passes/sea_pass.h"

#include "engine/render/lighting.h"
#include "engine/render/passes/waterline.h"
#include "engine/render/sea.h"
#include "engine/render/view.h"
#include "engine/scene/frame.h"

#include <cmath>
#include <complex>

namespace engine {
namespace {

constexpr int wave_texels = 256;
constexpr double wave_period = 10000;  // Seconds after which time starts again, before a float grows coarse.
constexpr float wave_span = 24;        // World units after which the waves repeat.

constexpr const char* sea_vertex = R"(
uniform vec4 coast_place;
uniform vec3 wave_place;
out vec4 uvs;
void main() {
    uvs = vec4((position.xz - coast_place.xy) * coast_place.zw, position.xz * wave_place.z + wave_place.xy);
    gl_Position = world_to_clip * vec4(position, 1.);
}
)";

// Each pair of channels in `waves` is a sum of sines and the same sum a quarter turn later, so a dot product with
// `phases` makes every one of them travel.
constexpr const char* sea_fragment = R"(
uniform sampler2D coast, waves;
uniform vec4 phases;
uniform vec3 deep, shallow, foam;
uniform vec2 surf;
in vec4 uvs;
out vec4 pixel;
float ramp(float from, float to, float value) { return clamp((value - from) / (to - from), 0., 1.); }
void main() {
    float near = texture(coast, uvs.xy).r;
    vec4 wave = (texture(waves, uvs.zw) - .5) * phases;
    float swell = wave.x + wave.y, ripple = wave.z + wave.w;

    float bank = near * (1. + swell * .35);
    float pale = bank * bank * .75 + ramp(.40, .44, bank) * .16;
    pale += ramp(.07, .10, swell + ripple * .3) * .075 + swell * .10;
    vec3 water = mix(deep, shallow, pale);

    float shore = near + swell * .07 + ripple * .05;
    float white = ramp(0., .014, shore - surf.x);
    float ring = abs(fract(shore * 3.4 - surf.y) - .5);
    white += ramp(.085, .045, ring) * ramp(.55, .85, shore) * ramp(-.14, .04, ripple) * .8;
    white += ramp(.25, .30, ripple + swell * .2) * ramp(.5, .2, near) * .42;
    pixel = vec4(mix(water, foam, min(white, 1.)), 1.);
}
)";

/// Whole turns across the texture, so that it tiles.
constexpr Int2 swells[] = {{1, 3}, {-2, 4}, {3, 2}, {-4, 1}, {2, -5}, {5, 5}, {-3, 7}, {7, -2}};
constexpr Int2 ripples[] = {{3, 22},  {-7, 27}, {11, 19},   {-13, 24}, {5, -31}, {-2, 35},
                            {16, 29}, {9, 39},  {-17, -17}, {-10, 33}, {1, -17}, {14, -36}};

/// Writes a sum of waves to two channels, with 0 at half the range and 0.4 as about the highest crest.
void write_waves(std::vector<std::uint8_t>& pixels, int channel, std::span<const Int2> waves) {
    std::array<std::complex<float>, wave_texels> circle;
    const float height = 0.16f / std::sqrt(static_cast<float>(waves.size()));
    for (int i = 0; i < wave_texels; ++i) circle[i] = std::polar(height, 2 * pi * static_cast<float>(i) / wave_texels);
    for (int texel = 0; texel < wave_texels * wave_texels; ++texel) {
        std::complex<float> sum(0.5f, 0.5f);
        int start = 0;
        for (const Int2& wave : waves) {
            start = start * 5 % wave_texels + 71;
            sum +=
                circle[static_cast<unsigned>(wave.x * (texel % wave_texels) + wave.y * (texel / wave_texels) + start) %
                       wave_texels];
        }
        pixels[texel * 4 + channel] = static_cast<std::uint8_t>(clamp01(sum.real()) * 255);
        pixels[texel * 4 + channel + 1] = static_cast<std::uint8_t>(clamp01(sum.imag()) * 255);
    }
}

}  // namespace

SeaPass::SeaPass() : program_(sea_vertex, sea_fragment), waves_(Int2(wave_texels)) {
    std::vector<std::uint8_t> pixels(wave_texels * wave_texels * 4);
    write_waves(pixels, 0, swells);
    write_waves(pixels, 2, ripples);
    waves_.write({0, 0}, waves_.size(), pixels);
}

void SeaPass::begin(const View& view, const Sea& sea) {
    sea_ = sea;
    // A little wider than the picture, so that no pixel at its edge is missed.
    View wider = view;
    wider.lens.field_of_view *= 1.01f;
    wider.lens.half_height *= 1.01f;
    footprint_ = wider.footprint(sea.level());
    coast_.cover(footprint_, Waterline::texels_per_unit);
}

void SeaPass::add(const Waterline& waterline) {
    waterline.lay_on(coast_.texels, coast_.corner, coast_.size);
}

void SeaPass::draw(gl::Device& device) {
    const float time = static_cast<float>(std::fmod(game_time(), wave_period));
    gl::TextureStore::bind(coast_.publish(), 0, false);
    gl::TextureStore::bind(waves_, 1, true);
    program_.use();
    program_.set("waves", 1);
    program_.set("coast_place", Vec4(Vec2(coast_.corner) / Waterline::texels_per_unit,
                                     Waterline::texels_per_unit / Vec2(coast_.size)));
    program_.set("wave_place", Vec3(glm::fract(time * Vec2(0.004f, 0.006f)), 1 / wave_span));
    program_.set("phases",
                 Vec4(std::cos(time * 0.7f), std::sin(time * 0.7f), std::cos(time * 1.2f), std::sin(time * 1.2f)));
    program_.set("surf", Vec2(0.905f + 0.02f * std::sin(time * 1.4f), glm::fract(time * 0.22f)));
    program_.set("deep", rgb(sea_->deep));
    program_.set("shallow", rgb(sea_->shallow));
    program_.set("foam", rgb(sea_->foam));

    std::array<gl::Vertex, 6> sheet{};
    auto vertex = sheet.begin();
    for (const int corner : {0, 1, 2, 0, 2, 3})
        *vertex++ = {footprint_[corner].x, footprint_[corner].y, footprint_[corner].z, 0, 0, 0};
    device.draw_custom(program_, sheet);
}

}  // namespace engine
