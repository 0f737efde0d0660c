/// A picture on a canvas: stretched or sliced, whole or partly filled. Without a picture it is a plain colour.
#pragma once

#include "engine/assets/assets.h"
#include "engine/canvas/graphic.h"

#include <array>

namespace engine {

class Texture;

class Image : public Graphic {
public:
    /// Filling runs from the left, from the bottom, or clockwise from the top.
    enum class Fill { horizontal, vertical, radial };

    void describe(Fields& fields) override;

    const Asset<Texture>& picture() const { return picture_; }
    /// A loaded picture, or a texture made at run time.
    void set_picture(Asset<Texture> picture) { picture_ = std::move(picture); }
    void load_picture(std::string_view path);
    /// Gives the rectangle the picture's own size.
    void fit_to_picture();

    /// The share that shows, from 0 to 1.
    float fill() const { return fill_; }
    void set_fill(float share) { fill_ = clamp01(share); }

    void paint(Brush& brush) override;

private:
    Area drawn_area() const;
    void paint_slices(Brush& brush, const Area& area) const;
    void paint_sector(Brush& brush, const Area& area) const;

    Asset<Texture> picture_;
    Vec4 slice_{0};          ///< The borders that do not stretch, in the picture's pixels: left, bottom, right, top.
    float slice_scale_ = 1;  ///< Canvas units to a pixel of those borders.
    bool keep_aspect_ = false;
    bool additive_ = false;
    Fill fill_mode_ = Fill::horizontal;
    bool fill_reversed_ = false;
    float fill_ = 1;
};

inline constexpr std::array<std::string_view, 3> enum_names(Image::Fill) {
    return {"horizontal", "vertical", "radial"};
}

}  // namespace engine
