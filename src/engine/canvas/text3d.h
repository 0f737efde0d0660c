/// A label that stands in the world.
#pragma once

#include "engine/canvas/area.h"
#include "engine/canvas/text/lettering.h"
#include "engine/render/renderer.h"

namespace engine {

struct Brush;

/// It lies in its object's x and y, and reads from the side of negative z. On a canvas it is drawn as part of
/// that canvas.
class Text3D : public Renderer {
public:
    void describe(Fields& fields) override;

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void set_alpha(float alpha) { color_.a = alpha; }
    /// World units to the em.
    float font_size() const { return font_size_; }
    void set_font_size(float size) { font_size_ = size; }

    Bounds world_bounds() override;
    void paint(Painter& painter) override;
    void paint(Brush& brush);

private:
    Area text_area() const;

    std::string text_;
    Color color_;
    float font_size_ = 0.5f;
    float max_width_ = 0;  ///< Above 0, a longer text shrinks to this width.
    Vec2 align_{0.5f};     ///< The point of the text that lies on the object's origin.
    bool faces_camera_ = false;
    bool on_top_ = false;
    Outline outline_;
    Lettering lettering_;
};

}  // namespace engine
