/*
 * Number conversions, blends, boxes and rotations for the rest of the engine. Angles go in and out
 * in degrees, and a rotation's z axis is its forward direction. Input without a usable answer,
 * such as NaN for an integer or a vector too short to have a direction, gets a fixed result (0, a
 * zero vector or no rotation) that callers can test for.
 */
#include "engine/base/math.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

constexpr float shortest_direction = 1e-5f;

template <class Integer>
Integer saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // Casting a double that is out of range is undefined, so the limits come first. The test is >=
    // because the highest 64-bit integer rounds up to 2^63 as a double, which no longer fits.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

float positive_degrees(float angle_radians) {
    const float angle = degrees(angle_radians);
    // Rounding can leave an angle of 0 slightly negative. That becomes 0 rather than almost 360,
    // while -90 becomes 270.
    return angle < -1e-3f ? angle + 360 : std::max(angle, 0.0f);
}

}  // namespace

Color Color::hex(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // At most eight digits get this far, so they fit in 32 bits. Stopping before the end means
    // that something wasn't a hex digit.
    if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour like \"#RRGGBB\"", text));
    }
    // Without an alpha pair the colour is opaque: "#FF8000" becomes FF8000FF, read as 1, 0.502, 0,
    // 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

bool Bounds::contains(Vec3 point) const {
    // A point is a box without size. Edges count as inside, since overlaps() accepts boxes that
    // only touch.
    return overlaps({point, point});
}

bool Bounds::overlaps(const Bounds& other) const {
    return all(lessThanEqual(min, other.max)) && all(lessThanEqual(other.min, max));
}

void Bounds::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

// Gives the upright box around the turned one, so it can grow: 2 by 1 on the ground, turned 45
// degrees about the vertical, becomes about 2.12 by 2.12. The matrix must not hold a perspective,
// because w is dropped.
Bounds Bounds::transformed(const Mat4& matrix) const {
    const Vec3 extent = size();
    const Vec3 turned =
        abs(Vec3(matrix[0])) * extent.x + abs(Vec3(matrix[1])) * extent.y + abs(Vec3(matrix[2])) * extent.z;
    return around(Vec3(matrix * Vec4(center(), 1)), turned);
}

int to_int(double value) {
    return saturate<int>(value);
}
std::int64_t to_int64(double value) {
    return saturate<std::int64_t>(value);
}
int round_to_int(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return to_int(std::nearbyint(value));
}
int floor_to_int(double value) {
    return to_int(std::floor(value));
}
int ceil_to_int(double value) {
    return to_int(std::ceil(value));
}

float blend(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
Vec2 blend(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * clamp01(t);
}
Vec3 blend(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * clamp01(t);
}
Color blend(Color a, Color b, float t) {
    return {blend(a.r, b.r, t), blend(a.g, b.g, t), blend(a.b, b.b, t), blend(a.a, b.a, t)};
}
Quat blend(Quat a, Quat b, float t) {
    return normalize(slerp(a, b, clamp01(t)));
}

float move_toward(float from, float to, float max_step) {
    return std::abs(to - from) <= max_step ? to : from + std::copysign(max_step, to - from);
}

Vec3 move_toward(Vec3 from, Vec3 to, float max_step) {
    const float gap = distance(from, to);
    // The second test matters when max_step is negative: without it, equal points would divide 0
    // by 0.
    return gap <= max_step || gap == 0 ? to : from + (to - from) / gap * max_step;
}

Quat turn_toward(Quat from, Quat to, float max_degrees) {
    // A quaternion and its negative are the same rotation, hence the abs. The min keeps rounding
    // from pushing acos out of its range, which would give NaN.
    const float gap = degrees(2 * std::acos(std::min(std::abs(dot(from, to)), 1.0f)));
    // With a gap of 90 degrees and a limit of 30 it goes a third of the way.
    return gap <= max_degrees ? to : blend(from, to, max_degrees / gap);
}

Vec2 unit(Vec2 vector) {
    return Vec2(unit(Vec3(vector, 0)));
}

Vec3 unit(Vec3 vector) {
    const float size = length(vector);
    return size > shortest_direction ? vector / size : Vec3(0);
}

float angle_between(Vec3 a, Vec3 b) {
    if (unit(a) == Vec3(0) || unit(b) == Vec3(0)) return 0;
    return degrees(std::acos(std::clamp(dot(unit(a), unit(b)), -1.0f, 1.0f)));
}

Quat from_euler(Vec3 angles) {
    // The rightmost turn applies first: roll, then pitch, then yaw. to_euler() relies on this
    // order.
    return around_axis(axis::up, angles.y) * around_axis(axis::right, angles.x) * around_axis(axis::forward, angles.z);
}

// Undoes from_euler() as a rotation, though not always with the same numbers: asin keeps the pitch
// within 90 degrees of level, so a pitch of 100 comes back as other angles for the same rotation.
Vec3 to_euler(Quat rotation) {
    const glm::mat3 m = mat3_cast(rotation);
    const float sine_of_pitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = positive_degrees(std::asin(sine_of_pitch));
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (std::abs(sine_of_pitch) > 0.99999f) return {pitch, positive_degrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, positive_degrees(std::atan2(m[2][0], m[2][2])), positive_degrees(std::atan2(m[0][1], m[1][1]))};
}

Quat around_axis(Vec3 axis, float angle_degrees) {
    const Vec3 direction = unit(axis);
    return direction == Vec3(0) ? no_rotation : angleAxis(radians(angle_degrees), direction);
}

Quat facing(Vec3 forward, Vec3 up) {
    const Vec3 z = unit(forward);
    if (z == Vec3(0)) return no_rotation;
    Vec3 x = unit(cross(up, z));
    // Without a sideways direction, as when looking along up, the world's right stands in, made
    // perpendicular to z. If z itself lies close to right, the world's up is used instead.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? unit(axis::right - z * z.x) : unit(cross(axis::up, z));
    return normalize(quat_cast(glm::mat3(x, cross(z, x), z)));
}

// Scales first, then turns, then moves.
Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
