/// The base of what a canvas draws.
#pragma once

#include "engine/canvas/rect.h"

namespace engine {

struct Brush;

/// By itself it draws nothing: `Graphic { touchable = true }` is an invisible area that catches touches.
class Graphic : public Element {
public:
    void describe(Fields& fields) override;

    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void set_alpha(float alpha) { color_.a = alpha; }
    bool grey() const { return grey_; }
    void set_grey(bool grey) { grey_ = grey; }
    /// Whether its rectangle catches touches. That of a control or listener does in any case.
    bool touchable() const { return touchable_; }
    void set_touchable(bool touchable) { touchable_ = touchable; }
    /// Whether it stays in colour on a control that has turned grey.
    bool keeps_color() const { return keeps_color_; }

    virtual void paint(Brush&) {}

private:
    Color color_;
    bool grey_ = false;
    bool touchable_ = false;
    bool keeps_color_ = false;
};

}  // namespace engine
