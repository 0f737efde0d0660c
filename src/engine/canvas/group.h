/// Components that act on everything below them on a canvas.
#pragma once

#include "engine/canvas/rect.h"

namespace engine {

/// Fades, disables or lets touches through a whole subtree. Groups within groups combine.
class Group : public Component {
public:
    void describe(Fields& fields) override;

    float alpha() const { return alpha_; }
    void set_alpha(float alpha) { alpha_ = clamp01(alpha); }

    bool interactable = true;
    bool blocks_touches = true;

private:
    float alpha_ = 1;
};

/// Nothing below it is drawn or touched outside its rectangle.
class ClipArea : public Element {};

/// Keeps a child of a full-screen rectangle clear of the notch.
class SafeArea : public Element {
protected:
    void on_enable() override { fit(); }

private:
    void late_update() override { fit(); }
    void fit();
};

}  // namespace engine
