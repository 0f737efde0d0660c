/*
 * Loads, holds, edits and saves pictures in memory, with the decoding put off where the size is
 * known without it. decode() settles the size and keeps the file's bytes; pixels() later turns
 * them into premultiplied pixels, on which pixel(), write() and save_png() rely. write() also
 * widens the range of rows that the card's copy lacks. Because const calls fill the mutable pixel
 * store, reading one texture from several threads needs outside locking.
 */
#include "engine/render/texture.h"

#include "engine/assets/assets.h"
#include "engine/render/passes/gl.h"
#include "platform/files.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

constexpr int greatest_side = 8192;  // Pixels.
/// The pixels of the largest texture, uncompressed: no picture file of that size needs more.
constexpr std::uintmax_t most_picture_bytes = std::uintmax_t{greatest_side} * greatest_side * 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The width and height that an SVG file's root states in pixels.
std::optional<Vec2> stated_size(std::string_view file) {
    const std::size_t start = file.find("<svg");
    if (start == file.npos || file.starts_with("\x89PNG")) return std::nullopt;
    const std::string_view tag = file.substr(start, file.find('>', start) - start);
    Vec2 size(0);
    for (int i = 0; i < 2; ++i) {
        // The leading space keeps `stroke-width` from matching as a width.
        const std::string_view key = i == 0 ? " width=\"" : " height=\"";
        const std::size_t at = tag.find(key);
        if (at == tag.npos) return std::nullopt;
        const char* const end = tag.data() + tag.size();
        const auto read = std::from_chars(tag.data() + at + key.size(), end, size[i]);
        // The number must run right up to the quote: `64` passes, while `64px` and `50%` count as
        // no stated size, and decode() then measures the drawn picture.
        if (read.ec != std::errc{} || read.ptr == end || *read.ptr != '"') return std::nullopt;
    }
    return size;
}

/// An SVG is fitted into `size`, unless that is zero.
Surface decode_surface(const std::string& file, const std::string& name, Int2 size) {
    // The stream reads the string's memory without a copy, and both loaders leave it open, so it
    // is closed here. A failed step passes a null surface on to the one throw below.
    SDL_RWops* const source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    const bool sized = source && size.x > 0 && IMG_isSVG(source);
    const Surface decoded(!source ? nullptr
                          : sized ? IMG_LoadSizedSVG_RW(source, size.x, size.y)
                                  : IMG_Load_RW(source, 0),
                          SDL_FreeSurface);
    if (source) SDL_RWclose(source);
    Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                 SDL_FreeSurface);
    if (!rgba) throw std::runtime_error(fmt::format("the picture {} cannot be read: {}", name, SDL_GetError()));
    return rgba;
}

/// Rounding may leave the surface a pixel larger or smaller than `size`.
std::vector<std::uint8_t> premultiplied(const SDL_Surface& surface, Int2 size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    std::uint8_t* to = pixels.data();
    for (int y = 0; y < size.y; ++y) {
        // Clamping repeats the last row or column where the surface is smaller; the loop bounds
        // cut it where it is larger.
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::min(y, surface.h - 1) * surface.pitch;
        for (int x = 0; x < size.x; ++x, to += 4) {
            const std::uint8_t* from = row + std::min(x, surface.w - 1) * 4;
            // Adding 127 rounds to the nearest: 3 at opacity 128 gives (384 + 127) / 255 = 2,
            // where plain division gives 1.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return pixels;
}

std::string read_picture_file(std::string_view path) {
    const auto file = assets::file(path);
    // A path with no file, or with a Lua one, goes through assets::text; other files are read as
    // bytes up to the limit.
    if (!file || file->extension() == ".lua") return assets::text(path);
    auto bytes = platform::files::read(*file, most_picture_bytes);
    if (!bytes) throw ContentError(fmt::format("{} cannot be read", assets::source_name(path)));
    return std::move(*bytes);
}

}  // namespace

Texture::Texture(Int2 size, Format format) : size_(size), format_(format) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > greatest_side)
        throw std::invalid_argument(fmt::format("a texture cannot be {} x {} pixels", size.x, size.y));
}

Texture::~Texture() {
    gl::TextureStore::release(*this);
}

std::shared_ptr<Texture> Texture::load(std::string_view path, float scale) {
    struct Scaled {};
    // The key holds the scale too, so one path at scales 1 and 2 makes two textures.
    const auto stored = assets::detail::cached(typeid(Scaled), fmt::format("{}*{}", path, scale), [&]() -> Asset<void> {
        return decode(read_picture_file(path), std::string(path), scale);
    });
    return std::const_pointer_cast<Texture>(std::static_pointer_cast<const Texture>(stored));
}

std::shared_ptr<Texture> Texture::decode(std::string file, std::string name, float scale) {
    // A stated size spares the drawing here, so an SVG that cannot be drawn throws later, in
    // pixels().
    std::optional<Vec2> size = stated_size(file);
    if (!size) {
        const Surface surface = decode_surface(file, name, Int2(0));
        size = Vec2(surface->w, surface->h);
        if (file.starts_with("\x89PNG")) scale = 1;
    }
    // Rounded up, so that 33 x 20 at scale 1.5 becomes 50 x 30 and a fraction of a pixel still
    // gets a whole one.
    auto texture = std::make_shared<Texture>(Int2(ceil_to_int(size->x * scale), ceil_to_int(size->y * scale)));
    texture->file_ = std::move(file);
    texture->name = std::move(name);
    texture->mipmapped = true;
    return texture;
}

std::span<const std::uint8_t> Texture::pixels() const {
    if (pixels_.empty() && !file_.empty()) pixels_ = premultiplied(*decode_surface(file_, name, size_), size_);
    // A new texture gets its zeroed, transparent pixels here; decoded ones already have this
    // length.
    pixels_.resize(static_cast<std::size_t>(size_.x) * size_.y * bytes_per_pixel());
    return pixels_;
}

Color Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) throw std::out_of_range("no such pixel");
    const std::uint8_t* bytes = &pixels()[(static_cast<std::size_t>(y) * size_.x + x) * bytes_per_pixel()];
    // Coverage repeats its one byte in all four channels, which is premultiplied white.
    const auto channel = [&](int index) { return bytes[format_ == Format::rgba ? index : 0] / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Texture::write(Int2 corner, Int2 size, std::span<const std::uint8_t> source) {
    const std::size_t row_bytes = static_cast<std::size_t>(size.x) * bytes_per_pixel();
    if (std::min({corner.x, corner.y, size.x, size.y}) < 0 || corner.x + size.x > size_.x ||
        corner.y + size.y > size_.y || source.size() < row_bytes * size.y)
        throw std::out_of_range("the rectangle does not fit the texture");
    // Decodes before the file's bytes are dropped; in the other order the picture outside the
    // rectangle would be lost.
    pixels();
    file_.clear();
    for (int y = 0; y < size.y; ++y)
        std::copy_n(source.data() + y * row_bytes, row_bytes,
                    pixels_.data() + (static_cast<std::size_t>(corner.y + y) * size_.x + corner.x) * bytes_per_pixel());
    // An empty range must not take part in the minimum: from 0..0, writing rows 10 to 14 gives
    // 10..15, not 0..15. A further write at row 4 makes it 4..15.
    stale_from_ = stale_from_ < stale_to_ ? std::min(stale_from_, corner.y) : corner.y;
    stale_to_ = std::max(stale_to_, corner.y + size.y);
}

void Texture::save_png(const std::string& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size_.x, size_.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < size_.y; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < size_.x; ++x) {
            const Color color = pixel(x, y);
            // PNG stores colours without their opacity multiplied in, so it is divided out; at
            // opacity 0 the factor 0 avoids dividing by zero.
            const float undo = color.a > 0 ? 1 / color.a : 0;
            row[x] = gl::pack_color(color.r * undo, color.g * undo, color.b * undo, color.a);
        }
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("{} cannot be written: {}", file, SDL_GetError()));
}

}  // namespace engine
