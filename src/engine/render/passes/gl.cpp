/*
 * Turns runs of lit, world-space triangles into OpenGL ES draw calls, and looks after the
 * textures, shader programs and offscreen targets they need. A draw brings its textures up to
 * date, finds or builds the program that matches the style's features, sets the uniforms and
 * submits the vertices. Binding a target or the window has to come first, because that sets the
 * viewport and with it two file-wide sizes, which the matrix and the mipmap choice read. Released
 * texture handles wait in a shared list until they can be deleted with a context.
 */
#include "engine/render/passes/gl.h"

#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine::gl {
namespace {

// GLSL wants the version line before all else, so Program puts this ahead of the feature defines
// and the source.
constexpr const char* shader_head = R"(#version 300 es
precision highp float;
precision highp sampler2D;
)";

// The locations must match the attribute numbers that Device enables and submit points at the
// vertices.
constexpr const char* vertex_inputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
uniform mat4 world_to_clip;
)";

// The mask coordinates slide a point along the slant down to height 0. With slant (.5, 0), origin
// (0, 1) and scale .25, the point (3, 2, 5) goes to (2, 5), then (2, 4), then uv (.5, 1).
constexpr const char* surface_vertex = R"(
out vec4 tint;
#ifdef TEXTURED
out vec2 picture_uv;
#endif
#ifdef SHADOWED
uniform vec2 slant;
uniform vec4 mask_place;
out vec2 mask_uv;
#endif
void main() {
    tint = color;
#ifdef TEXTURED
    picture_uv = uv;
#endif
#ifdef SHADOWED
    mask_uv = (position.xz - position.y * slant - mask_place.xy) * mask_place.zw;
#endif
    gl_Position = world_to_clip * vec4(position, 1.);
}
)";

constexpr const char* surface_fragment = R"(
in vec4 tint;
out vec4 pixel;
#ifdef TEXTURED
in vec2 picture_uv;
uniform sampler2D picture;
uniform vec2 edge;
#endif
#ifdef SHADOWED
in vec2 mask_uv;
uniform sampler2D mask;
uniform vec3 darkening;
#endif
void main() {
    pixel = tint;
#if defined(DISTANCE)
    pixel *= clamp((texture(picture, picture_uv).r - edge.x) * edge.y + .5, 0., 1.);
#elif defined(TEXTURED)
    // One mipmap level is half the work of two; the bias picks the sharper.
    pixel *= texture(picture, picture_uv, -.4);
#endif
#ifdef SHADOWED
    pixel.rgb *= 1. - darkening * texture(mask, mask_uv).r;
#endif
#ifdef GREY
    pixel.rgb = vec3(dot(pixel.rgb, vec3(.3, .59, .11)));
#endif
}
)";

/// Never destroyed: textures held by statics die after any other static would.
std::vector<GLuint>& released_textures() {
    static auto* handles = new std::vector<GLuint>;
    return *handles;
}

// Handles whose storage on the card has half the picture's size; bind looks here to learn that a
// full-size upload is due.
std::set<GLuint> halved_textures;

// Both are written by set_viewport. The first lets aim undo the enlarged viewport, the second lets
// shown_small measure in pixels.
Vec2 picture_share_of_viewport{1};
Vec2 target_size{1};

/// A software renderer is slow to clip triangles at the viewport's edge but quick to skip pixels outside the target,
/// so it gets a viewport that reaches well beyond the target.
void set_viewport(Int2 size) {
    target_size = size;
    static const bool software = is_software();
    // For 800 by 600 in software the margin is 400 by 300 and the viewport 1600 by 1200, starting
    // at (-400, -300). The share is then .5, and aim shrinks the picture by it so that it lands on
    // the same pixels as without a margin.
    const Int2 margin = software ? size / 2 : Int2(0), whole = size + 2 * margin;
    glViewport(-margin.x, -margin.y, whole.x, whole.y);
    picture_share_of_viewport = Vec2(size) / Vec2(whole);
}

/// Whether the triangles show a picture so small that its sharpest mipmap level would never be read.
bool shown_small(const Texture& texture, std::span<const Vertex> vertices, const Mat4& world_to_clip) {
    constexpr int least_texels = 30'000;            // A smaller picture is not worth the question.
    constexpr float least_texels_per_pixel = 1.9f;  // From here on the shader's bias picks the second level.
    if (!texture.mipmapped || texture.size().x * texture.size().y < least_texels) return false;
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
        Vec2 pixel[3], texel[3];
        for (std::size_t i = 0; i < 3; ++i) {
            const Vertex& vertex = vertices[first + i];
            const Vec4 point = world_to_clip * Vec4(vertex.position(), 1);
            if (point.w != 1) return false;  // In perspective the size varies.
            // Clip space is 2 units wide, hence the half. The offset of the centre is left out,
            // since only distances are compared.
            pixel[i] = Vec2(point) * target_size / 2.0f;
            texel[i] = Vec2(vertex.u, vertex.v) * Vec2(texture.size());
        }
        for (std::size_t i = 0; i < 3; ++i) {
            const float pixels = glm::distance(pixel[i], pixel[(i + 1) % 3]);
            // One edge shown too large is enough to keep the full picture: over 100 pixels, 180
            // texels fail and 200 pass. The texels are counted at the picture's full size even
            // while the card holds half, so the answer does not flip back and forth.
            if (glm::distance(texel[i], texel[(i + 1) % 3]) < pixels * least_texels_per_pixel) return false;
        }
    }
    return true;
}

/// Replaces an RGBA picture by its next mipmap level.
void halve(std::vector<std::uint8_t>& pixels, Int2& size) {
    struct Taps {
        int first, second, weight;  ///< The second's weight, in 256ths.
    };
    // Finds the centre of a new texel among the old ones, in 256ths. From 5 texels to 2, index 0
    // gives 192, a blend of texels 0 and 1 with weight 192, and index 1 gives 832, a blend of 3
    // and 4 with weight 64. At the last texel the second tap stays inside the picture.
    const auto taps = [](int index, int from, int to) {
        const int place = (2 * index + 1) * from * 128 / to - 128;
        return Taps{place / 256, std::min(place / 256 + 1, from - 1), place % 256};
    };
    // A side of 1 stays 1 while the other goes on shrinking.
    const Int2 half = glm::max(size / 2, 1);
    std::vector<Taps> columns;
    for (int x = 0; x < half.x; ++x) columns.push_back(taps(x, size.x, half.x));

    std::vector<std::uint8_t> halved(static_cast<std::size_t>(half.x) * half.y * 4);
    std::uint8_t* to = halved.data();
    for (int y = 0; y < half.y; ++y) {
        const Taps row = taps(y, size.y, half.y);
        const std::uint8_t *upper = &pixels[row.first * size.x * 4], *lower = &pixels[row.second * size.x * 4];
        for (const Taps& column : columns) {
            const auto along = [&](const std::uint8_t* from) {
                return from[column.first * 4] * (256 - column.weight) + from[column.second * 4] * column.weight;
            };
            // The weights of the four taps add up to 65536, so adding 0x8000 before the shift
            // rounds to nearest, and an even area keeps its exact value.
            for (int i = 0; i < 4; ++i)
                *to++ = static_cast<std::uint8_t>(
                    (along(upper + i) * (256 - row.weight) + along(lower + i) * row.weight + 0x8000) >> 16);
        }
    }
    pixels = std::move(halved);
    size = half;
}

/// Fills the bound texture. A software renderer would compile and keep several shaders to make the mipmaps itself.
void upload_with_mipmaps(std::vector<std::uint8_t> pixels, Int2 size, bool halved) {
    if (halved) halve(pixels, size);
    // Mipmapped sampling needs the chain complete down to 1 by 1: a picture of 8 by 4 gives 8x4,
    // 4x2, 2x1 and 1x1. The return inside is the only way out, as halving 1 by 1 changes nothing.
    for (int level = 0;; ++level, halve(pixels, size)) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (size == Int2(1)) return;
    }
}

GLuint sampler(bool repeats, bool mipmapped) {
    // Made on first use and then kept. A sampler object overrides the texture's own settings, so
    // one texture can repeat in one draw and be clamped in the next.
    static GLuint samplers[2][2];
    GLuint& handle = samplers[repeats][mipmapped];
    if (handle) return handle;
    glGenSamplers(1, &handle);
    glSamplerParameteri(handle, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(handle, side, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return handle;
}

GLuint attach_shader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("a shader does not compile: ") + log);
    }
    // The program now holds the shader, so the deletion below only marks it.
    glAttachShader(program, shader);
    glDeleteShader(shader);  // Takes effect when it is detached.
    return shader;
}

}  // namespace

// Leaves the texture bound to the unit, and that unit active, which copy_from_target builds on. It
// uploads everything when the copy is fresh, just the stale rows when some were written, and
// otherwise nothing.
void TextureStore::bind(const Texture& texture, int unit, bool repeats, bool half_will_do) {
    const bool coverage = texture.format_ == Texture::Format::coverage;
    const GLenum format = coverage ? GL_RED : GL_RGBA;
    const Int2 size = texture.size_;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, sampler(repeats, texture.mipmapped));
    const bool halved = half_will_do && !texture.file_.empty();
    // The erase both asks whether the copy is halved and forgets it, since a full upload follows.
    // The other way round nothing is fresh: a full-size copy is not replaced merely because half
    // would do.
    const bool fresh = texture.handle_ == 0 || (!halved && halved_textures.erase(texture.handle_));
    if (!texture.handle_) glGenTextures(1, &texture.handle_);
    glBindTexture(GL_TEXTURE_2D, texture.handle_);
    if (!fresh && texture.stale_from_ >= texture.stale_to_) return;

    // This has to precede the exchange below, which empties pixels_; the file branch does not use
    // the pointer itself.
    const std::uint8_t* pixels = texture.pixels().data();
    if (!texture.file_.empty()) {
        if (halved) halved_textures.insert(texture.handle_);
        return upload_with_mipmaps(std::exchange(texture.pixels_, {}), size, halved);  // It can be decoded again.
    }
    if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                     pixels);
        // A coverage texture has just a red channel. Reading it as all four lets the shader
        // multiply a premultiplied colour by it. The setting stays with the texture, so later
        // partial uploads need not repeat it.
        if (coverage)
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    } else {
        // Whole rows are sent: with rows 10 up to 14 stale, the pointer skips ten rows and four
        // are replaced.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.stale_from_, size.x, texture.stale_to_ - texture.stale_from_,
                        format, GL_UNSIGNED_BYTE, pixels + texture.stale_from_ * size.x * texture.bytes_per_pixel());
    }
    if (texture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    texture.stale_from_ = texture.stale_to_ = 0;
}

void TextureStore::copy_from_target(Texture& texture) {
    // Binding first gives the texture its storage and uploads pending writes, which would
    // otherwise overwrite the copied picture at the next bind.
    bind(texture, 0, false);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, texture.size_.x, texture.size_.y);
    if (texture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureStore::release(Texture& texture) {
    if (texture.handle_) released_textures().push_back(texture.handle_);
    // With a handle of 0 the next bind makes a new copy.
    texture.handle_ = 0;
}

void TextureStore::delete_released() {
    std::vector<GLuint>& handles = released_textures();
    if (!handles.empty()) glDeleteTextures(static_cast<GLsizei>(handles.size()), handles.data());
    // OpenGL may hand the same number to a new texture, which would then pass for a halved one and
    // be uploaded once more for nothing.
    for (const GLuint handle : handles) halved_textures.erase(handle);
    handles.clear();
}

// There is no destructor on purpose of ownership: program_for moves a temporary into its map, and
// both objects hold the same handle for a moment.
Program::Program(const std::string& vertex, const std::string& fragment) : handle_(glCreateProgram()) {
    const GLuint shaders[] = {
        attach_shader(handle_, GL_VERTEX_SHADER, std::string(shader_head) + vertex_inputs + vertex),
        attach_shader(handle_, GL_FRAGMENT_SHADER, shader_head + fragment)};
    glLinkProgram(handle_);
    // The linked program no longer needs its shaders, and detaching lets their pending deletion
    // happen.
    for (const GLuint shader : shaders) glDetachShader(handle_, shader);
    GLint linked = 0;
    glGetProgramiv(handle_, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("a shader program does not link");
}

void Program::use() const {
    glUseProgram(handle_);
}

// All the setters act on the program in use, so use() must come first. A name the program lacks is
// silently ignored by OpenGL.
void Program::set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(handle_, name), value);
}

void Program::set(const char* name, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(handle_, name), 1, &value.x);
}

void Program::set(const char* name, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(handle_, name), 1, &value.x);
}

void Program::set(const char* name, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(handle_, name), 1, &value.x);
}

void Program::set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(handle_, name), 1, GL_FALSE, &value[0].x);
}

void Target::bind(Int2 size, int samples) {
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    set_viewport(size);
    // The viewport is set even when the storage can stay, since another target or the window may
    // have changed it.
    if (size == size_ && samples == samples_) return;

    const auto attach = [&](GLuint storage, GLenum point, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, storage);
    };
    attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver refuses a drawing target");
    // Recorded only after the check, so that a refused size is tried again at the next bind.
    size_ = size;
    samples_ = samples;
}

void Target::release() {
    if (!framebuffer_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    // Without this, binding again at the old size would return early with a new framebuffer that
    // has no storage.
    size_ = Int2(0);
    if (go_between_) go_between_->release();
}

void Target::copy_to(unsigned framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Resolving samples requires equal rectangles on both sides, so nothing is scaled here.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void Target::resolve_to_window() {
    if (!go_between_) {
        // Clears an earlier error, so that the check below speaks of this copy alone.
        glGetError();
        copy_to(0);
        if (glGetError() == GL_NO_ERROR) return;
        // Samples resolve only into a buffer of the very same format, which this window's is not.
        go_between_ = std::make_unique<Target>();
    }
    // Once made, the go-between is used every time. It has no samples, so the first copy resolves
    // into it and the second only has to convert the format.
    go_between_->bind(size_);
    copy_to(go_between_->framebuffer_);
    go_between_->copy_to(0);
}

Device::Device() {
    if (!glGetString(GL_VERSION)) throw std::runtime_error("there is no graphics context to draw with");
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
    // Rows of one-byte coverage texels are packed tightly, whatever their width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // For premultiplied colours: the source is added as it is. Equal depths pass the test below,
    // so a later triangle can cover an earlier one in the same plane.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);

    // Every program is built now, so that the compiler can be released for good.
    const Texture any(Int2(1));
    // Six programs in all, counting the two after the loop. The texture merely stands for having
    // one and is not bound. Another mix of features is still built on demand, but has to wake the
    // compiler.
    for (const bool on : {false, true}) {
        program_for({.shadowed = on});
        program_for({.texture = &any, .shadowed = on});
    }
    program_for({.texture = &any, .sharpness = 1});
    program_for({.texture = &any, .grey = true});
}

void Device::clear(Color color) {
    // Clearing obeys the depth mask, which the last draw may have left off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Device::clear_depth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

// The defines themselves are the key, so styles that differ only in texture, blending or depth
// share a program. References into the map stay valid as it grows.
const Program& Device::program_for(const Style& style) {
    std::string features;
    if (style.texture) features += "#define TEXTURED\n";
    if (style.texture && style.sharpness > 0) features += "#define DISTANCE\n";
    if (style.shadowed) features += "#define SHADOWED\n";
    if (style.grey) features += "#define GREY\n";
    auto found = programs_.find(features);
    if (found == programs_.end())
        found = programs_.emplace(features, Program(features + surface_vertex, features + surface_fragment)).first;
    return found->second;
}

void Device::draw(const Style& style, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    if (style.texture)
        TextureStore::bind(*style.texture, 0, style.repeats, shown_small(*style.texture, vertices, world_to_clip));
    // A shadowed style requires shadows.texture to be set.
    if (style.shadowed) TextureStore::bind(*shadows.texture, 1, false);
    const Program& program = program_for(style);
    program.use();
    aim(program);
    if (style.sharpness > 0) program.set("edge", Vec2(style.edge, style.sharpness));
    if (style.shadowed) {
        // The picture's sampler is never set, because uniforms start at 0 and that is its unit.
        program.set("mask", 1);
        program.set("slant", shadows.slant);
        program.set("mask_place", Vec4(shadows.origin, shadows.scale));
        program.set("darkening", shadows.darkening);
    }
    submit(vertices, style.blended, style.depth);
}

void Device::aim(const Program& program) const {
    // The scaling goes in here and not into world_to_clip itself, which shown_small needs
    // unscaled.
    program.set("world_to_clip", compose(Vec3(0), no_rotation, Vec3(picture_share_of_viewport, 1)) * world_to_clip);
}

void Device::draw_custom(const Program& program, std::span<const Vertex> vertices) {
    aim(program);
    submit(vertices, false, Depth::test_and_write);
}

// Needs at least one vertex, as it takes addresses inside the first. Pointers into our own memory
// also require that no vertex buffer or vertex array object is bound.
void Device::submit(std::span<const Vertex> vertices, bool blended, Depth depth) {
    (blended ? glEnable : glDisable)(GL_BLEND);
    (depth == Depth::ignore ? glDisable : glEnable)(GL_DEPTH_TEST);
    glDepthMask(depth == Depth::test_and_write);
    // Straight from our memory: the vertices are new in every frame, so a buffer would only be one more copy.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].x);
    // Normalised, so a byte of 255 reaches the shader as 1.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].color);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].u);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++draw_calls;
    triangles += static_cast<int>(vertices.size() / 3);
}

// Needs a current context. The two names are Mesa's software rasterizers.
bool is_software() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

void release_compiler() {
    glReleaseShaderCompiler();
}

void bind_window(Int2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    set_viewport(size);
}

void finish() {
    glFinish();
}

void read_pixels(Texture& into) {
    const Int2 size = into.size();
    // Four bytes per pixel, so the texture must be RGBA.
    const std::size_t pitch = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> pixels(pitch * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's first row is the bottom one: in a picture 4 high, row 0 is written to row 3.
    for (int y = 0; y < size.y; ++y)
        into.write({0, size.y - 1 - y}, {size.x, 1}, std::span(pixels).subspan(y * pitch, pitch));
}

}  // namespace engine::gl
