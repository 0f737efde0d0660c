/*
 * Small components that fit interface parts to the screen: one keeps a panel inside the safe area,
 * others size backgrounds, and the rest set up canvases and cameras or show a screenshot. They
 * work independently of one another, mostly in their start-up hooks, while SetCanvasBounds checks
 * the safe area again in every update.
 */
#include "game/ui/helpers/ScreenFit.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "game/ui/UIRoot.h"
#include "game/ui/helpers/UIMathEx.h"
#include "platform/device.h"

namespace game {

namespace Dovran {

REGISTER_COMPONENT(SetCanvasBounds);

void SetCanvasBounds::on_create() {
    if (const Ref<Object> child = object().find("SafeArea")) panel = child->get<Rect>();
}

void SetCanvasBounds::on_start() {
    notchHeight = platform::device::facts().notch;
    hasNotch = notchHeight > 0;
}

void SetCanvasBounds::update() {
    if (!panel) return;
    const platform::device::Area safe = platform::device::safe_area();
    // Heights count from the bottom: a screen 2400 high with a notch of 100 gives a top of 2300.
    // The lower edge below is fixed at 0, so the panel reaches the bottom of the screen.
    const int top = hasNotch ? screen_size().y - notchHeight : safe.y + safe.height;
    const Area area{Vec2(safe.x, 0), Vec2(safe.x + safe.width, top)};
    // The layout is touched only when the area differs from the one last applied.
    if (area != lastSafeArea) ApplySafeArea(area);
}

void SetCanvasBounds::ApplySafeArea(const Area& area) {
    const Vec2 screen(screen_size());
    // Anchors are fractions of the screen, so 2300 of 2400 becomes about 0.958. Zero position and
    // size then make the panel fill exactly the space between them.
    panel->set_anchors(area.min / screen, area.max / screen);
    panel->set_anchored_position(Vec2(0));
    panel->set_size(Vec2(0));
    lastSafeArea = area;
}

}  // namespace Dovran

REGISTER_COMPONENT(BGScaler);
REGISTER_COMPONENT(BgAdapter);
REGISTER_COMPONENT(SetUICamera);
REGISTER_COMPONENT(CanvasAutoSet);
REGISTER_COMPONENT(ScreenShotter);
REGISTER_COMPONENT(SafeAreaFitter);

void BGScaler::describe(Fields& fields) {
    fields("textureOriginSize", textureOriginSize);
}

void BGScaler::Scaler() {
    const Ref<Canvas> canvas = Canvas::of(object());
    if (!canvas) return;
    const Vec2 room = canvas->rect().extent(), picture = textureOriginSize;
    // Covers the room without distorting the picture; what is left over sticks out. A room of 1080
    // x 2400 (0.45) and a picture of 1080 x 1920 (0.5625) give a height of 2400 and a width of
    // 2400 / 1920 * 1080 = 1350.
    if (room.x / room.y < picture.x / picture.y) {
        const float height = std::ceil(room.y);
        rect().set_size({std::ceil(height / picture.y * picture.x), height});
    } else {
        const float width = std::ceil(room.x);
        rect().set_size({width, std::ceil(width / picture.x * picture.y)});
    }
}

void BgAdapter::describe(Fields& fields) {
    fields.required("拉升图", 拉升图);
    fields.required("正常图", 正常图);
}

void BgAdapter::Refresh(const CanvasRoot& canvasRoot) {
    constexpr float overscan = 1.2f;
    拉升图->set_active(false);
    正常图->set_local_scale(UIMathEx::UnitsPerPixel(*canvasRoot.FormTrans()->require<Scaler>()) * overscan);
}

void SetUICamera::describe(Fields& fields) {
    fields("is3D", is3D);
}

void SetUICamera::on_create() {
    object().require<Canvas>()->set_space(Canvas::Space::screen);
    const Ref<Camera>& camera = is3D ? UIRoot::Instance().Camera3D() : UIRoot::Instance().Camera();
    // Adds this object's layer and keeps the others, since several canvases may share the camera.
    // Layer 5 sets the bit worth 32.
    camera->culling_mask |= LayerMask(1) << object().layer();
}

void CanvasAutoSet::describe(Fields& fields) {
    fields("NeedAdd", NeedAdd);
}

void CanvasAutoSet::on_start() {
    const Ref<Object> parent = object().parent();
    const Ref<Canvas> outer = parent ? Canvas::of(*parent) : nullptr;
    const Ref<Canvas> own = object().get<Canvas>();
    // Without both canvases there is nothing to align, and the sorting stays as it was.
    if (!outer || !own) return;
    own->sorting_layer = outer->sorting_layer;
    own->sorting_order = outer->sorting_order + (NeedAdd ? 1 : 0);
}

Routine ScreenShotter::Capture() {
    // Waits until the frame has been drawn, so that the capture shows it complete.
    co_await end_of_frame();
    object().require<Image>()->set_picture(capture_screen());
    destroy();
}

void SafeAreaFitter::describe(Fields& fields) {
    fields("drag", drag);
    fields("offset", offset);
}

}  // namespace game
