/// Vectors, rotations and colours. Axes: x right, y up, z away from the camera.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::length;
using glm::radians;

inline constexpr float pi = 3.14159265358979323846f;

namespace axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 forward{0, 0, 1};
}  // namespace axis

inline const Quat no_rotation{1, 0, 0, 0};

/// Red, green, blue and opacity from 0 to 1, as they appear on screen.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA"; throws on anything else.
    static Color hex(std::string_view text);
    Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// A box along the world's axes.
struct Bounds {
    Vec3 min{0}, max{0};

    static Bounds around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    bool contains(Vec3 point) const;
    bool overlaps(const Bounds& other) const;
    void include(Vec3 point);
    /// The smallest box around this one after a transform.
    Bounds transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin, direction;
};

/// Floats become integers only here: toward zero, saturating, and NaN gives 0.
int to_int(double value);
std::int64_t to_int64(double value);
/// To the nearest integer, halves to the even one.
int round_to_int(double value);
int floor_to_int(double value);
int ceil_to_int(double value);

inline float clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// Blends from `a` to `b`; `t` is held within 0..1.
float blend(float a, float b, float t);
Vec2 blend(Vec2 a, Vec2 b, float t);
Vec3 blend(Vec3 a, Vec3 b, float t);
Color blend(Color a, Color b, float t);
Quat blend(Quat a, Quat b, float t);

/// Steps toward a target without passing it.
float move_toward(float from, float to, float max_step);
Vec3 move_toward(Vec3 from, Vec3 to, float max_step);
Quat turn_toward(Quat from, Quat to, float max_degrees);

/// The vector at length 1, or zero when it has no direction.
Vec2 unit(Vec2 vector);
Vec3 unit(Vec3 vector);
/// The vector without its height.
inline Vec3 flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
/// The unsigned angle between two directions, in degrees; 0 when either is zero.
float angle_between(Vec3 a, Vec3 b);

/// Euler angles in degrees, applied z, x, y.
Quat from_euler(Vec3 angles);
/// The inverse of `from_euler`, each angle within 0..360.
Vec3 to_euler(Quat rotation);
Quat around_axis(Vec3 axis, float angle_degrees);
/// The rotation that points z along `forward`; no rotation for a zero vector.
Quat facing(Vec3 forward, Vec3 up = axis::up);

/// Scales, then rotates, then moves.
Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
