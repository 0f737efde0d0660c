/// A reusable piece of a window: a plain object that owns one instance of a template and shows some data in it.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/assets/assets.h"
#include "game/core/prelude.h"

namespace engine {
class Group;
class Rect;
}  // namespace engine

namespace game {

/// The first object of that name, in any case: `root` itself or one below it, depth first. `root` may be empty.
Ref<Object> FindControl(const Ref<Object>& root, std::string_view name, Search search);

class UIItem : public Tracked {
public:
    /// An item with a new instance of its template, under `Parent` or else on the windows' main canvas.
    template <class T>
    static std::shared_ptr<T> Create(const Ref<Object>& Parent, std::string_view name = {}) {
        auto item = std::make_shared<T>();
        item->CreateItem(Parent, name);
        item->InitializeWithObject();
        return item;
    }
    /// An item around an object that exists already.
    template <class T>
    static std::shared_ptr<T> Adopt(const Ref<Object>& in_self, const Ref<Object>& Parent, std::string_view name = {}) {
        auto item = std::make_shared<T>();
        item->SetObject(in_self, Parent, name);
        item->InitializeWithObject();
        return item;
    }

    /// The resource path of its template.
    virtual std::string PrefabName() const = 0;
    /// Loaded once for all items. Null, and logged, when it is missing.
    virtual Asset<Template> PrefabInstance() const;
    virtual void DestroyPrefabInstance() { ItemPrefab.erase(PrefabName()); }
    static void DestroyAllPrefabInstance() { ItemPrefab.clear(); }

    virtual Ref<Object> CreateItem(const Ref<Object>& Parent, std::string_view name);
    virtual void SetObject(const Ref<Object>& in_self, const Ref<Object>& Parent, std::string_view name);
    const Ref<Object>& SelfObject() const { return self; }
    Ref<Rect> rectTransform() const;

    const std::any& Data() const { return mData; }
    /// Always redraws, after another try at initializing if that has failed so far.
    void SetData(std::any data);

    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size);
    void SetName(std::string name);
    void SetGray(const Object& target, bool gray);
    bool IsGray() const { return bGray; }

    virtual void Show();
    virtual void Hide();
    /// Destroys its object.
    virtual void Close();
    void Fade(Owner owner = no_owner, std::function<void()> callback = {});
    bool NeedShow() const { return self && self->active_self(); }
    void SetActive(bool active);

    Ref<Object> Control(std::string_view name, Search search = Search::all) const {
        return FindControl(self, name, search);
    }
    Ref<Object> Control(std::string_view name, const Ref<Object>& parent, Search search = Search::all) const {
        return FindControl(parent, name, search);
    }

    std::any tag;  ///< For its owner's use.

protected:
    /// Finds and connects the controls. False if that failed.
    virtual bool Initialize() { return bInitialized = true; }
    /// Draws the data.
    virtual bool OnUpdate() { return true; }
    virtual bool OnClose() { return true; }
    virtual bool OnShow() { return true; }
    virtual bool OnHide() { return true; }

private:
    /// False without an object, in which there would be no controls to find.
    bool InitializeWithObject() { return self && Initialize(); }
    Ref<Group> CanvasGroup() const;

    static inline std::map<std::string, Asset<Template>> ItemPrefab;
    Ref<Object> self;
    std::any mData;
    Vec2 mSize{0};
    bool bInitialized = false;
    bool bGray = false;
};

/// An entry of a scrolling list. It has no template of its own, and is initialized anew for each piece of data.
class UIScrollViewItem : public UIItem {
public:
    std::string PrefabName() const override { return {}; }

protected:
    bool Initialize() override { return true; }
};

/// The entries of one class that a list has made, and the range of its data that they show.
struct UIItemData {
    void DestroyAllItems();

    std::optional<std::type_index> type;
    std::vector<std::shared_ptr<UIScrollViewItem>> itemList;
    int minIndex = 0, maxIndex = 0, totalNum = 0;
};

/// The base of items that are components of their object.
class IUIItem : public Component {};

}  // namespace game
