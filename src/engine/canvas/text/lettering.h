/// A text and its look. It is laid out only when it is measured or drawn, and again only after a change.
#pragma once

#include "engine/canvas/text/text_layout.h"

namespace engine {

class Fields;
struct Brush;

struct Outline {
    float width = 0;  ///< In ems, up to 0.15.
    Color color{0, 0, 0, 1};
    float drop = 0;  ///< Ems by which a second outline hangs below, like a shadow.

    void describe(Fields& fields);
};

class Lettering {
public:
    const TextLayout& layout(const std::string& text, const TextFormat& format) const;
    /// Draws what `layout` last returned, with its bottom left corner at `origin`.
    void paint(Brush brush, Vec2 origin, Color color, const Outline& outline) const;

private:
    mutable std::string text_, language_;
    mutable TextFormat format_;
    mutable TextLayout layout_;
};

}  // namespace engine
