/*
 * Projects points of the world through the main camera and lays canvas elements on them. The tool
 * goes through its shared entries in each update and lets an entry rest while its element or panel
 * is hidden or its target is gone. SetParam has to fill an entry first, because placing reads the
 * canvas, panel rectangle and screen area that it stores.
 */
#include "game/ui/helpers/UIAreaTool.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"

namespace game {
namespace {

/// From a target to the point in the world at which its element stands.
const Vec3 tempVe3{-2, 2, 0};

// The order matters: AnchorTo reads the bounds of the agent just moved, and SetUIArea then
// corrects the position that AnchorTo set.
void Place(UIAreaTool::Areaparam& entry, const Camera& camera) {
    const Vec2 screen_point(camera.world_to_screen(entry.target->position() + tempVe3));
    entry.agent->object().set_position(entry._rectTransform->screen_to_world(screen_point));
    const Object& canvas = entry.canvaScaler->object();
    UIMathEx::AnchorTo(entry.self, UISide::TopLeft, entry.agent, UISide::BottomRight, canvas);
    entry.isEnter = UIMathEx::SetUIArea(entry.self, entry.rect, canvas);
}

}  // namespace

REGISTER_COMPONENT(UIAreaTool);
REGISTER_COMPONENT(Pos3DTo2D);

void UIAreaTool::Areaparam::SetParam(UIBase& ui, Ref<Rect> p_agent, Ref<Rect> p_self, Ref<Object> p_target) {
    uibase = ui;
    agent = std::move(p_agent);
    self = std::move(p_self);
    target = std::move(p_target);
    canvaScaler = ui.canvasRoot().FormTrans()->require<Scaler>();
    _rectTransform = ui.mono()->object().require<Rect>();
    rect = UIMathEx::ScreenArea(*canvaScaler);
}

void UIAreaTool::update() {
    if (objects.empty()) return;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    for (const auto& entry : objects) {
        const bool shown = entry->self && entry->self->object().active_self() && entry->uibase->isShow();
        if (shown && entry->target) Place(*entry, *camera);
    }
}

void Pos3DTo2D::describe(Fields& fields) {
    fields("target", target);
    fields.required("ui", ui);
}

// Moves the origin from the screen's corner to its middle: at 1920 by 1080 the offset is (-960,
// -540), so pixel (960, 540) becomes (0, 0).
void Pos3DTo2D::on_start() {
    originOff = -UIMathEx::HalfScreen();
    update();
}

void Pos3DTo2D::update() {
    const Ref<Camera> camera = Camera::main();
    if (!target || !camera) return;
    ui->set_local_position(Vec3(Vec2(camera->world_to_screen(target->position())) + originOff, 0));
}

}  // namespace game
