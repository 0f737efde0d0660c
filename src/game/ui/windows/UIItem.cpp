/*
 * An item gets its object either from a template or from outside, and the rest works on that
 * object through `self`. Templates are cached by name and shared by the items. Data is drawn by
 * `OnUpdate`, after an initialization where that is still due. Showing, hiding and closing call
 * the item's own hook first and then change the object.
 */
#include "game/ui/windows/UIItem.h"

#include "engine/animation/tween.h"
#include "engine/base/text.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/group.h"
#include "engine/scene/template.h"
#include "game/core/Const.h"
#include "game/core/logging/GameLog.h"
#include "game/ui/windows/WindowRoot.h"

namespace game {
namespace {

Ref<Object> MainCanvasObject() {
    return WindowRoot::Instance().RootLayer(ECanvasLayer::Main);
}

}  // namespace

Ref<Object> FindControl(const Ref<Object>& root, std::string_view name, Search search) {
    // An inactive object hides its whole subtree from an active search, even where the children
    // are active themselves.
    if (!root || (search == Search::active && !root->active_self())) return {};
    if (to_lower(root->name()) == to_lower(name)) return root;
    for (const Ref<Object>& child : root->children()) {
        if (const Ref<Object> found = FindControl(child, name, search)) return found;
    }
    return {};
}

Asset<Template> UIItem::PrefabInstance() const {
    const std::string name = PrefabName();
    Asset<Template>& cached = ItemPrefab[name];
    // A failed load leaves a null entry, so the next call tries again and logs again.
    if (!cached) cached = assets::try_load<Template>(name);
    if (!cached) log::error("Can not load prefab: {}", name);
    return cached;
}

Ref<Object> UIItem::CreateItem(const Ref<Object>& Parent, std::string_view name) {
    const Asset<Template> source = PrefabInstance();
    if (!source) return {};
    self = instantiate(source, Parent ? Parent : MainCanvasObject());
    if (!name.empty()) SetName(std::string(name));
    return self;
}

void UIItem::SetObject(const Ref<Object>& in_self, const Ref<Object>& Parent, std::string_view name) {
    if (!in_self) return log::warning("'In_self' is null, no SelfObject will be set for {}", PrefabName());
    self = in_self;
    // With a `Parent`, any depth below it counts as in place; without one, any parent does. Only
    // an object that fails this is moved.
    const bool in_place = Parent ? self->is_under(*Parent) : static_cast<bool>(self->parent());
    if (!in_place) self->set_parent(Parent ? Parent : MainCanvasObject(), Keep::local);
    if (!name.empty()) SetName(std::string(name));
}

Ref<Rect> UIItem::rectTransform() const {
    return self ? self->get<Rect>() : nullptr;
}

Ref<Group> UIItem::CanvasGroup() const {
    return self->get_or_add<Group>();
}

void UIItem::SetData(std::any data) {
    mData = std::move(data);
    // The base `Initialize` sets `bInitialized`, so an override that does not call it, as in
    // `UIScrollViewItem`, runs again for each piece of data.
    if (!bInitialized && !InitializeWithObject()) GameLog::Warn("Failed to initialize UIItem {}", PrefabName());
    OnUpdate();
}

void UIItem::SetSize(Vec2 size) {
    if (std::exchange(mSize, size) == size) return;
    if (const Ref<Rect> rect = rectTransform()) rect->set_size(size);
}

void UIItem::SetName(std::string name) {
    if (self) self->set_name(std::move(name));
}

void UIItem::SetGray(const Object& target, bool gray) {
    bGray = gray;
    for (const Ref<Graphic>& graphic : target.get_all_in_children<Graphic>(Search::all)) {
        const Color color = graphic->color();
        graphic->set_color({gray ? 0.0f : 1.0f, color.g, color.b, 1});
        graphic->set_grey(gray);
    }
}

void UIItem::Show() {
    if (!self) return GameLog::Warn("Try to show a instance of '{}' with no 'SelfObject'.", PrefabName());
    OnShow();
    self->set_active(true);
    CanvasGroup()->set_alpha(1);
}

void UIItem::Hide() {
    if (!self) return;
    OnHide();
    self->set_active(false);
    CanvasGroup()->set_alpha(0);
}

void UIItem::Close() {
    // Runs even without an object, unlike the hooks of `Show` and `Hide`.
    OnClose();
    if (!self) return;
    self->destroy();
    GameLog::Info("Destroy {}: {}.", PrefabName(), self->name());
}

void UIItem::Fade(Owner owner, std::function<void()> callback) {
    if (!self) return;
    const Tween fade = tween::fade(CanvasGroup(), 0, Const::UI_Fade_Time);
    if (callback) fade.then(std::move(owner), std::move(callback));
}

void UIItem::SetActive(bool active) {
    if (self) self->set_active(active);
}

void UIItemData::DestroyAllItems() {
    // Walks a copy, because an `OnClose` may change `itemList`; the copy also keeps each item
    // alive during the call.
    for (const auto& item : std::vector(itemList)) item->Close();
}

}  // namespace game
