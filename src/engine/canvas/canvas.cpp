/*
 * Keeps canvases laid out and paints their object trees. lay_out_canvases fits the screen
 * canvases, lets rectangles follow their parents, then repeats the layouts until nothing moves.
 * Canvas::paint prepares its whole tree before drawing, then walks it again with a Brush passed by
 * value, so the placement, clip, opacity and grey gathered at an object reach its children but not
 * its siblings. Both walks leave out nested canvases, which are painted on their own and look up
 * the opacity of the groups above them.
 */
#include "engine/canvas/canvas.h"

#include "engine/assets/fields.h"
#include "engine/canvas/brush.h"
#include "engine/canvas/control.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/group.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/stage.h"
#include "engine/canvas/text3d.h"
#include "engine/scene/frame.h"
#include "platform/device.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(Scaler);

namespace {

constexpr int deepest_layout_nesting = 8;

const System laying_out(Phase::layout, lay_out_canvases);

// A screen reported as 0 by 0 counts as 1 by 1, which keeps the scale that fit_screen divides by
// above zero for a positive reference.
Vec2 screen_pixels() {
    return glm::max(platform::device::screen_size(), 1);
}

template <class Visit>
void each_drawn_child(const Object& object, Visit visit) {
    for (const auto& child : object.child_list()) {
        if (child->active_self() && !stage::is_canvas(*child)) visit(*child);
    }
}

// Children go first, so an element's prepare runs after those of the elements below it.
void prepare_tree(const Object& object) {
    each_drawn_child(object, prepare_tree);
    for (const auto& component : object.component_list()) {
        auto* element = dynamic_cast<Element*>(component.get());
        if (element && element->enabled()) element->prepare();
    }
}

void clip_to(Brush& brush, const Area& area) {
    // The area is in the object's own space and the clip in the canvas's, hence the transform;
    // overlapping with the clip from above means that nested clips can only shrink.
    Area clip = area.transformed(brush.placement);
    if (brush.paint.clip) clip = clip.overlap({brush.paint.clip->min, brush.paint.clip->max});
    brush.paint.clip = {clip.min, clip.max};
    // Zero opacity makes paint_tree skip the object and its whole subtree.
    if (clip.empty()) brush.opacity = 0;
}

/// Applies what an object does to all that it and its children draw. Returns the tint of its own graphics.
Color apply_effects(const Object& object, Brush& brush) {
    Color tint;
    for (const auto& component : object.component_list()) {
        if (!component->enabled()) continue;
        if (const auto* group = dynamic_cast<const Group*>(component.get())) {
            brush.opacity *= group->alpha();
        } else if (const auto* clip = dynamic_cast<const ClipArea*>(component.get())) {
            clip_to(brush, clip->rect().area());
        } else if (const auto* control = dynamic_cast<const Control*>(component.get())) {
            const float scale = control->drawn_scale();
            const Vec3 middle(control->rect().area().center(), 0);
            // Scales about the middle of the rectangle: with scale 0.9 and the middle at x 100,
            // the shift is 10 and 10 + 0.9 * 100 is 100 again.
            brush.placement *= compose(middle * (1 - scale), no_rotation, Vec3(scale));
            brush.paint.grey |= control->shows_grey();
            // The tint is returned rather than put into the brush, so that children do not inherit
            // it.
            tint = control->tint(control->state());
        }
    }
    return tint;
}

void paint_graphic(Graphic& graphic, Brush brush, Color tint) {
    brush.tint = tint;
    // keeps_color holds off only the grey that comes from a control; the graphic's own grey still
    // applies.
    brush.paint.grey = graphic.grey() || (brush.paint.grey && !graphic.keeps_color());
    if (graphic.alpha() > 0) graphic.paint(brush);
}

void embed(Renderer& renderer, const Brush& brush) {
    std::optional<ClipRect> clip = brush.paint.clip;
    if (clip) {
        // The clip has been gathered in canvas space, so it goes through the paint transform
        // before another renderer gets it.
        const Area pixels = Area{clip->min, clip->max}.transformed(brush.paint.transform);
        clip = {pixels.min, pixels.max};
    }
    brush.painter.embed(renderer, clip, brush.opacity);
}

void paint_tree(const Object& object, Brush brush) {
    // Effects are gathered before anything is drawn, so a group fades graphics that stand before
    // it in the component list too.
    const Color tint = apply_effects(object, brush);
    if (brush.opacity <= 0) return;
    for (const auto& component : object.component_list()) {
        if (!component->enabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            paint_graphic(*graphic, brush, tint);
        } else if (auto* label = dynamic_cast<Text3D*>(component.get())) {
            label->paint(brush);
        } else if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            embed(*renderer, brush);
        }
    }
    each_drawn_child(object, [&](const Object& child) {
        Brush inner = brush;
        inner.placement *= stage::local_matrix(child);
        paint_tree(child, inner);
    });
}

float opacity_above(const Object& object) {
    float opacity = 1;
    for (Ref<Object> above = object.parent(); above; above = above->parent()) {
        const Ref<Group> group = above->get<Group>();
        if (group && group->enabled()) opacity *= group->alpha();
    }
    return opacity;
}

}  // namespace

void Canvas::describe(Fields& fields) {
    Renderer::describe(fields);
    fields("space", space_);
    fields("faces_camera", faces_camera);
    fields("on_top", on_top);
}

void Canvas::on_enable() {
    Renderer::on_enable();
    stage::canvases().add(this);
    // Makes sure that the rectangle exists even where fit_screen returns at once, as for a world
    // canvas.
    rect();
    fit_screen();
}

void Canvas::on_disable() {
    Renderer::on_disable();
    stage::canvases().remove(this);
}

Rect& Canvas::rect() const {
    if (!rect_) rect_ = object().get_or_add<Rect>();
    return *rect_;
}

Ref<Canvas> Canvas::outer() const {
    const Ref<Object> parent = object().parent();
    return parent ? of(*parent) : nullptr;
}

// The outermost canvas decides; the space_ of a nested one is ignored.
Canvas::Space Canvas::space() const {
    const Ref<Canvas> around = outer();
    return around ? around->space() : space_;
}

void Canvas::set_space(Space space) {
    space_ = space;
    fit_screen();
}

void Canvas::fit_screen() {
    if (space_ != Space::screen || outer()) return;
    const Vec2 screen = screen_pixels();
    const Ref<Scaler> scaler = object().get<Scaler>();
    const Vec3 scale(scaler ? scaler->scale() : 1);
    // The object's position is where its pivot lies, so this puts the rectangle's lower left
    // corner at pixel 0, 0.
    const Vec3 origin(screen * rect().pivot(), 0);
    // On a 540 by 1200 screen with the reference 1080 by 1920 the scales are 0.5 and 0.625; the
    // smaller is taken, and the canvas becomes 1080 by 2400 units.
    rect().set_extent(screen / scale.x);
    if (object().local_scale() != scale) object().set_local_scale(scale);
    if (object().position() != origin) object().set_position(origin);
}

Mat4 Canvas::placement(Quat eye_rotation) const {
    return faces_camera ? stage::facing_matrix(object(), eye_rotation) : object().world_matrix();
}

Bounds Canvas::world_bounds() {
    // What a canvas holds often juts out of its rectangle.
    const Area area = rect().area();
    // Half the size is added on each side, so 100 by 40 counts as 200 by 80.
    return stage::bounds_when_turned(object(), area.grown(area.size() * 0.5f));
}

void Canvas::paint(Painter& painter) {
    prepare_tree(object());
    const Paint paint{.transform = placement(painter.eye_rotation()), .on_top = on_top};
    paint_tree(object(), {.painter = painter, .paint = paint, .opacity = opacity_above(object())});
}

void Scaler::describe(Fields& fields) {
    fields("reference", reference);
}

float Scaler::match() const {
    const Vec2 scales = screen_pixels() / reference;
    return scales.y < scales.x ? 1 : 0;
}

float Scaler::scale() const {
    const Vec2 scales = screen_pixels() / reference;
    return std::min(scales.x, scales.y);
}

void lay_out_canvases() {
    stage::canvases().each([](Canvas& canvas) { canvas.fit_screen(); });
    stage::rects().each([](Rect& rect) { rect.follow_parent(); });
    // A layout that takes the size of its children may in turn move those of the layout around it.
    bool changed = true;
    // Stops after the first pass that moves nothing, or after eight passes if layouts keep
    // changing one another.
    for (int pass = 0; changed && pass < deepest_layout_nesting; ++pass) {
        changed = false;
        stage::layouts().each([&](Layout& layout) { changed |= layout.arrange(); });
    }
}

}  // namespace engine
