/*
 * Manages the life of a panel's template instance: load it hidden, show, hide, destroy.
 * _formTranform and _isShow carry the state through all the variants. In the animated ones Hide
 * only starts a clip, and the "Hide" event that comes back through AnimatorAction calls
 * HideAction, which does the real hiding.
 */
#include "game/ui/UIBase.h"

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/scene/template.h"
#include "game/core/GlobalFunc.h"
#include "game/core/behaviours/AnimatorAction.h"

namespace game {

UIBase::UIBase() {
    uiList.emplace_back(this);
}

void UIBase::LoadPrefab(std::string_view path, UILayer layer, bool isSafe) {
    // Must come before canvasRoot(), which picks the canvas by layer_.
    layer_ = layer;
    const Ref<Object>& top = canvasRoot().FormTrans();
    LoadPrefab(path, isSafe ? top->at("SafeArea") : top);
}

void UIBase::LoadPrefab(std::string_view path, const Ref<Object>& parent) {
    if (_formTranform) {
        DestroyInstance();
        _isShow = false;
    }
    _formTranform = instantiate(path, parent);
    _mono = _formTranform->get<RTMono>();
    _formTranform->set_active(false);
    if (parent) SetParent(parent);
}

void UIBase::SetParent(const Ref<Object>& parent) {
    _formTranform->set_parent(parent, Keep::local);
    _formTranform->reset_placement();
}

void UIBase::DestroyInstance() {
    if (!_formTranform) return;
    _formTranform->set_active(false);
    // The member is emptied before destroy runs, so code called during it already finds no
    // instance.
    std::exchange(_formTranform, nullptr)->destroy();
}

// Needs a loaded template, since the button is found through _mono. The connection belongs to that
// instance's button, so a newly loaded instance has to be bound again.
Ref<Button> UIBase::BindButton(std::string_view control, std::function<void()> action) {
    const Ref<Button> button = _mono->Find<Button>(control);
    button->clicked.connect(this, [action = std::move(action)] {
        GlobalFunc::PlayBtnSound();
        action();
    });
    return button;
}

void UIBase::Show() {
    _isShow = true;
    if (_formTranform) _formTranform->set_active(true);
}

void UIBase::Hide() {
    if (std::exchange(_isShow, false) && _formTranform) _formTranform->set_active(false);
}

void UIBase::HideAll(const UIBase* spared) {
    for (std::size_t i = 0; i < uiList.size(); ++i) {  // Hiding one panel may make another.
        UIBase* panel = uiList[i].get();
        if (panel && panel != spared && panel->_isShow && panel->_formTranform && !panel->IsSkipHide()) panel->Hide();
    }
}

void UIBaseAni::Show() {
    UIBase::Show();
    if (!_formTranform) return;
    TakeTaps(true);
    _formTranform->get_or_add<AnimatorAction>()->SetAction(this, [this](const std::string& event) {
        if (event == "Show") ShowAction();
        if (event == "Hide") HideAction();
    });
    // Fetched at each Show, because the instance may be a new one since the last.
    animator = _formTranform->get<Animator>();
    if (animator) animator->play("Show");
}

void UIBaseAni::Hide() {
    if (!animator || !_isShow) return;
    TakeTaps(false);
    animator->play("Hide");
}

void UIBaseAni::TakeTaps(bool takes) {
    _formTranform->get_or_add<Group>()->interactable = takes;
}

void UIBaseDestory::Hide() {
    UIBase::Hide();
    DestroyInstance();
}

void UIBaseAniDestory::HideAction() {
    // With the instance already gone, UIBase::Hide has only the flag left to clear.
    DestroyInstance();
    UIBase::Hide();
}

}  // namespace game
