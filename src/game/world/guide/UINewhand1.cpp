/*
 * Points the player toward a distant target in the world with a pointer on the canvas, and lends a
 * hand image to other panels. The pointer needs a target first and then a placing call for each
 * frame in which it should follow. Parking the hand switches the guide off through RoadNewHandTwo
 * and hides the pointer; the function handed back takes the hand away and switches the guide on
 * again.
 */
#include "game/world/guide/UINewhand1.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "game/ui/helpers/UIMathEx.h"
#include "game/world/guide/RoadNewHandTwo.h"

namespace game {
namespace {

constexpr float faint_alpha = 0.3f;
constexpr float area_height_share = 1.0f / 7;  // Of the screen, above its middle and again below.
const Vec3 hand_offset{0, -90, 0};

void SwitchGuide(bool on) {
    if (RoadNewHandTwo::Instance) RoadNewHandTwo::Instance->关闭索引(on);
}

/// Where something shows on the screen, in pixels. What lies behind the camera is put far off on its own side.
Vec2 ScreenPoint(const Camera& camera, Vec3 place) {
    const Vec3 point = camera.world_to_screen(place);
    if (point.z > 0) return point;
    // The projection is not usable behind the camera, so the direction comes from camera space
    // instead. One full screen diagonal from the middle lies beyond the edge in every direction.
    const Vec3 seen = camera.object().to_local(place);
    return UIMathEx::HalfScreen() + unit(Vec2(seen)) * length(Vec2(screen_size()));
}

}  // namespace

UINewhand1::UINewhand1() {
    LoadPrefab("UI/UINewHandTo", UILayer::Canvas2DBase);
    Root()->set_sibling_index(0);  // Under the panels of its layer.
    xin = mono()->FindGameObject("动画");
    箭头 = mono()->Find<Image>("新手箭头");
    箭头1 = mono()->FindGameObject("新手箭头1");
    tip_.self = mono()->Find<Rect>("新手出现提示");
    tip_.agent = Root()->at("1")->require<Rect>();
    tip_.rotObj = tip_.self->object().at("GameObject");
}

void UINewhand1::Hide() {
    UIBase::Hide();
    // The hand may hang under another panel's button by now, where hiding this panel would not
    // reach it.
    HideHand();
}

// The pointer.

void UINewhand1::显示提示(const Ref<Object>& target) {
    tip_.target = target;
    if (!isShow()) Show();
}

Area UINewhand1::PointerArea() const {
    const Vec2 half_pixels(UIMathEx::HalfScreen().x, static_cast<float>(screen_size().y) * area_height_share);
    // Pixels become canvas units here. On a screen 700 pixels high the half height is 100 pixels,
    // so the band is 200 pixels high and as wide as the screen.
    const Vec2 half = half_pixels * UIMathEx::UnitsPerPixel(*canvasRoot().FormTrans()->require<Scaler>());
    return {-half, half};
}

void UINewhand1::设置提示功能() {
    const Ref<Camera> camera = Camera::main();
    // Nothing moves while the pointer is switched off, or without a target or a main camera.
    if (!tip_.self->object().active_self() || !tip_.target || !camera) return;
    const Vec3 point = Root()->require<Rect>()->screen_to_world(ScreenPoint(*camera, tip_.target->position()));
    tip_.agent->object().set_position(point);

    const Object& canvas = *canvasRoot().FormTrans();
    UIMathEx::AnchorTo(tip_.self, UISide::Top, tip_.agent, UISide::Top, canvas);
    UIMathEx::SetUIArea(tip_.self, PointerArea(), canvas);

    const Vec3 way = point - 箭头1->position();
    const float angle = angle_between(axis::up, way);
    // The angle carries no sign, so the side decides it: a target straight to the right turns the
    // pointer by -90, one to the left by 90.
    tip_.rotObj->set_local_euler({0, 0, way.x > 0 ? -angle : angle});
}

void UINewhand1::关闭弹窗指引(bool b) {
    if (tip_.self) tip_.self->object().set_active(b);
}

void UINewhand1::箭头开关(bool b) {
    if (箭头) 箭头->object().set_active(b);
}

void UINewhand1::修改透明度(bool b) {
    箭头->set_color({1, 1, 1, b ? 1 : faint_alpha});
}

// The hand.

std::function<void()> UINewhand1::OnUpData(const Ref<Object>& tran, bool btt) {
    xin->set_parent(tran, Keep::local);
    xin->set_local_position(hand_offset);
    xin->set_active(btt);
    SwitchGuide(false);
    关闭弹窗指引(false);
    // The function keeps a bare pointer to this panel, so it must run while the panel still
    // exists.
    return [this] { 重置界面(); };
}

void UINewhand1::重置界面() {
    HideHand();
    SwitchGuide(true);  // It shows the pointer again as soon as it has a distant target.
}

void UINewhand1::OnData() {
    HideHand();
    Show();
}

void UINewhand1::HideHand() {
    if (xin) xin->set_active(false);
}

}  // namespace game
