/// The thin layer over OpenGL ES 3.0 that every pass draws through.
#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace engine {
class Texture;
}

namespace engine::gl {

/// The one vertex format: already in world space and already lit, so that anything can share a draw call.
struct Vertex {
    float x, y, z;
    std::uint32_t color;  ///< Premultiplied RGBA bytes.
    float u, v;

    Vec3 position() const { return {x, y, z}; }
};

inline std::uint32_t pack_color(float r, float g, float b, float a) {
    const auto byte = [](float value) { return static_cast<std::uint32_t>(clamp01(value) * 255 + 0.5f); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

/// Keeps the card's copies of textures up to date.
class TextureStore {
public:
    /// For as long as `half_will_do`, the card keeps a loaded picture at half its size.
    static void bind(const Texture& texture, int unit, bool repeats, bool half_will_do = false);
    /// Takes the contents of the target being drawn on.
    static void copy_from_target(Texture& texture);
    static void release(Texture& texture);
    /// Textures may die without a context, so their copies are deleted here, once a frame.
    static void delete_released();
};

class Program {
public:
    /// The sources come without a version line. Throws if they do not compile.
    Program(const std::string& vertex, const std::string& fragment);
    void use() const;
    void set(const char* name, int value) const;
    void set(const char* name, Vec2 value) const;
    void set(const char* name, Vec3 value) const;
    void set(const char* name, Vec4 value) const;
    void set(const char* name, const Mat4& value) const;

private:
    unsigned handle_;
};

/// A colour and a depth buffer to draw on, away from the window.
class Target {
public:
    Target() = default;
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    /// Makes it the one that is drawn on and read from, at this size.
    void bind(Int2 size, int samples = 0);
    /// Gives its memory back until it is next bound.
    void release();
    /// Copies its colours to a framebuffer (0 is the window's), which is left bound.
    void copy_to(unsigned framebuffer) const;
    /// The same from a multisampled target to the window.
    void resolve_to_window();

private:
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    Int2 size_{0};
    int samples_ = 0;
    std::unique_ptr<Target> go_between_;
};

enum class Depth { ignore, test, test_and_write };

/// How a run of triangles is coloured. Every feature costs a software renderer time, so each has its own program.
struct Style {
    const Texture* texture = nullptr;
    bool repeats = false;
    bool blended = false;
    bool grey = false;
    bool shadowed = false;  ///< Darkened by the ground's shadow mask.
    Depth depth = Depth::test_and_write;
    float sharpness = 0, edge = 0;  ///< See `Paint`.

    bool operator==(const Style&) const = default;
};

/// Where the ground's shadow mask lies: uv = (xz - y * slant - origin) * scale.
struct ShadowMask {
    const Texture* texture = nullptr;
    Vec2 slant{0}, origin{0}, scale{0};
    Vec3 darkening{0};  ///< What a texel of 1 takes away from the ground's colour.
};

/// Issues the draw calls, and counts them. There is one, made when a context is first drawn with.
class Device {
public:
    Device();

    void clear(Color color);
    void clear_depth();
    void draw(const Style& style, std::span<const Vertex> triangles);
    /// Draws, opaque and behind what is there, with a program that the caller has set up.
    void draw_custom(const Program& program, std::span<const Vertex> triangles);

    Mat4 world_to_clip{1};
    ShadowMask shadows;
    int draw_calls = 0, triangles = 0;

private:
    const Program& program_for(const Style& style);
    void aim(const Program& program) const;
    void submit(std::span<const Vertex> vertices, bool blended, Depth depth);

    std::map<std::string, Program> programs_;
};

/// Whether the processor does the drawing, for want of a graphics card.
bool is_software();
/// Frees the shader compiler, which is large. A later `Program` has to wait for it to start again.
void release_compiler();
/// Makes the window the target that is drawn on and read from.
void bind_window(Int2 size);
/// Waits until all that was asked for has been drawn.
void finish();
/// The pixels of the bound target, top row first.
void read_pixels(Texture& into);

}  // namespace engine::gl
