/// A text on a canvas, in any script, with `<color=#RRGGBB>` markup. It wraps and shrinks to fit its rectangle.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/text/lettering.h"

namespace engine {

/// Setting a text only stores it; it is shaped when it is drawn or measured.
class Text : public Graphic {
public:
    void describe(Fields& fields) override;

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    /// Canvas units to the em, before any shrinking.
    float font_size() const { return font_size_; }
    void set_font_size(float size) { font_size_ = size; }
    /// The family that is tried first for each character; empty for the house typeface.
    const std::string& font() const { return font_; }
    void set_font(std::string family) { font_ = std::move(family); }
    /// (0, 0) is the bottom left of the rectangle and (1, 1) its top right.
    void set_align(Vec2 align) { align_ = align; }
    void set_markup(bool markup) { markup_ = markup; }

    /// The text as it is drawn in the present rectangle.
    const TextLayout& layout() const;
    /// Where that lies, in the object's own space.
    Area text_area() const;

    void prepare() override;
    void paint(Brush& brush) override;

private:
    std::string text_, font_;
    float font_size_ = 40;
    float shrink_ = 0.4f;  ///< The least share of its size to which it may shrink.
    Vec2 align_{0.5f};
    bool wrap_ = true;
    bool markup_ = true;
    float max_width_ = 0;  ///< Above 0, the rectangle hugs the text up to this width when it is drawn.
    Outline outline_;
    Lettering lettering_;
};

}  // namespace engine
