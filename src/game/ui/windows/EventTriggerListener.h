/// Two components that turn the pointer and selection events of their object into callbacks.
#pragma once

#include "engine/canvas/pointer.h"
#include "game/core/prelude.h"

namespace game {

struct BaseEventData {
    Ref<Object> selected = pointer::selected();
};

struct AxisEventData : BaseEventData {
    Vec2 direction{0};
};

/// Everything but drags, which go on to whatever scrolls around it.
class EventTriggerListener : public PointerHandler {
public:
    using VoidDelegate = Signal<Object&>;
    using BaseDelegate = Signal<const BaseEventData&>;
    using AxisDelegate = Signal<const AxisEventData&>;
    using PointDelegate = Signal<const PointerEvent&>;
    using BoolDelegate = Signal<bool>;

    /// Added when the object has none.
    static Ref<EventTriggerListener> Get(Object& go) { return go.get_or_add<EventTriggerListener>(); }

    VoidDelegate onEnable;
    PointDelegate onPointerClick, onPointerDown, onPointerEnter, onPointerExit, onPointerUp;
    PointDelegate onScroll;  ///< The mouse wheel; the event's `delta` is in notches.
    BoolDelegate onPress;    ///< Ahead of `onPointerDown` and `onPointerUp`.
    BaseDelegate onSelect, onDeselect, onUpdateSelected, onSubmit, onCancel;
    AxisDelegate onMove;  ///< An arrow key, while it is selected.

    /// Raises `onPointerClick` a moment from now.
    Routine DelayTriggerPointClick(PointerEvent data);

private:
    void on_enable() override { onEnable.emit(object()); }
    void update() override;
    void on_pointer_enter(const PointerEvent& event) override { onPointerEnter.emit(event); }
    void on_pointer_down(const PointerEvent& event) override;
    void on_pointer_up(const PointerEvent& event) override;
    void on_click(const PointerEvent& event) override { onPointerClick.emit(event); }
    void on_pointer_exit(const PointerEvent& event) override { onPointerExit.emit(event); }
    void on_select() override { onSelect.emit({}); }
    void on_deselect() override { onDeselect.emit({}); }
    void on_selected_step() override;
    void on_submit() override { onSubmit.emit({}); }
    void on_cancel() override { onCancel.emit({}); }
};

/// Its callbacks also get the sender, and it takes drags. Hot-fix scripts use this one.
class UIEventTriggerListener : public PointerHandler {
public:
    using VoidDelegate = Signal<Object&, const PointerEvent&>;
    using SelectDelegate = Signal<Object&, const BaseEventData&>;

    /// Added when the object has none.
    static Ref<UIEventTriggerListener> Get(Object& go) { return go.get_or_add<UIEventTriggerListener>(); }

    VoidDelegate onClick, onPointerDown, onPointerEnter, onPointerExit, onPointerUp, onBeginDrag, onDrag, onEndDrag;
    SelectDelegate onSelect, onUpdateSelect;

private:
    bool takes_drags() const override { return !onBeginDrag.empty() || !onDrag.empty() || !onEndDrag.empty(); }
    void on_click(const PointerEvent& event) override { onClick.emit(object(), event); }
    void on_pointer_down(const PointerEvent& event) override { onPointerDown.emit(object(), event); }
    void on_pointer_enter(const PointerEvent& event) override { onPointerEnter.emit(object(), event); }
    void on_pointer_exit(const PointerEvent& event) override { onPointerExit.emit(object(), event); }
    void on_pointer_up(const PointerEvent& event) override { onPointerUp.emit(object(), event); }
    void on_drag_begin(const PointerEvent& event) override { onBeginDrag.emit(object(), event); }
    void on_drag(const PointerEvent& event) override { onDrag.emit(object(), event); }
    void on_drag_end(const PointerEvent& event) override { onEndDrag.emit(object(), event); }
    void on_select() override { onSelect.emit(object(), {}); }
    void on_selected_step() override { onUpdateSelect.emit(object(), {}); }
};

}  // namespace game
