/// Pictures in memory. They reach the graphics card only when they are drawn, so none of this needs a context.
#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace gl {
class TextureStore;
}

/// Rows run from the top, and uv (0, 0) is the top left corner. Colours are premultiplied by their opacity.
class Texture {
public:
    enum class Format {
        rgba,
        coverage,  ///< One byte a pixel, drawn as white of that opacity.
    };

    /// Starts transparent.
    explicit Texture(Int2 size, Format format = Format::rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The SVG or PNG picture at a resource path ("pictures/coin"), shared by all who ask; throws if there is none.
    /// An SVG is drawn at `scale` times the size that it states, and only when its pixels are first needed.
    static std::shared_ptr<Texture> load(std::string_view path, float scale = 1);
    /// A picture from the bytes of an SVG or PNG file; throws if they are neither.
    static std::shared_ptr<Texture> decode(std::string file, std::string name = {}, float scale = 1);

    Int2 size() const { return size_; }
    Format format() const { return format_; }
    int bytes_per_pixel() const { return format_ == Format::rgba ? 4 : 1; }

    std::span<const std::uint8_t> pixels() const;
    Color pixel(int x, int y) const;
    /// Replaces a rectangle with tightly packed rows.
    void write(Int2 corner, Int2 size, std::span<const std::uint8_t> pixels);
    /// Throws if the file cannot be written.
    void save_png(const std::string& file) const;

    std::string name;
    bool mipmapped = false;  ///< True for loaded pictures.
    bool repeats = false;    ///< Whether uvs beyond 0..1 wrap round. Meshes always wrap their material's texture.

private:
    friend class gl::TextureStore;

    Int2 size_;
    Format format_;
    std::string file_;  ///< What a loaded picture is decoded from.
    mutable std::vector<std::uint8_t> pixels_;
    mutable int stale_from_ = 0, stale_to_ = 0;  ///< Rows that the card's copy lacks.
    mutable unsigned handle_ = 0;
};

}  // namespace engine
