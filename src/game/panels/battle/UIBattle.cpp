/*
 * Builds the battle's pointers from the prefab and passes calls on to them by index. `Show` fills
 * the list, and the other methods test `_isShow` before they touch it.
 */
#include "game/panels/battle/UIBattle.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "game/battle/flow/BattleTrip.h"

namespace game {
namespace {

// The position of a row in `pointers` is the index that callers pass, so the order has to stay:
// row 2 is `boat_pointer`.
struct PointerNames {
    const char *pointer, *agent;
};

/// The two spawn points, the way on and the way home.
constexpr PointerNames pointers[] = {
    {"敌人出现提示", "1"}, {"敌人出现提示2", "4"}, {"下一关卡提示", "2"}, {"返回游戏提示", "3"}};

}  // namespace

void UIBattle::Show() {
    LoadPrefab("UI/UIBattle", UILayer::Canvas2DBase);
    _formTranform->set_sibling_index(0);
    BindButton("返回游戏", [] {
        HideAll();
        BattleTrip::LoadHome(false);
    });

    // Without this a second `Show` would append behind the old entries, and indices 0 to 3 would
    // still lead to the earlier controls.
    objects.clear();
    for (const PointerNames& names : pointers) {
        const Ref<Object> pointer = _mono->FindGameObject(names.pointer);
        // The target stays empty until `显示提示` names one; `Follow` leaves the pointer alone until
        // then.
        objects.push_back({.self = pointer->require<Rect>(),
                           .agent = _formTranform->at(names.agent)->require<Rect>(),
                           .rotObj = pointer->at("Arrow"),
                           .target = {},
                           .进度 = pointer->at("进度")->require<Image>()});
    }
    UIBaseDestory::Show();
}

void UIBattle::显示提示(int index, const Ref<Object>& target, bool isActive) {
    if (!_isShow) return;
    BattleGameTip& tip = objects.at(index);
    tip.self->object().set_active(isActive);
    tip.target = target;
    tip.isEnter = false;
    // Places it at once, so that it doesn't wait at its former spot for the next step.
    tip.Follow(*this);
}

void UIBattle::设置进度(int index, float value) {
    if (_isShow) objects.at(index).进度->set_fill(value);
}

void UIBattle::设置提示功能() {
    if (!_isShow) return;
    for (BattleGameTip& tip : objects) tip.Follow(*this);
}

}  // namespace game
