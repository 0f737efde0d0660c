/*
 * Turns the state changes of a button into effects on other objects: tint, visibility or greyness.
 * A change comes in through `on_state` or `set_interactable`, is stored and announced by
 * `OnStateChange`, and then passes through the configured reactions in list order. The switch at
 * the end stands apart from this and turns one object on and the other off.
 */
#include "game/ui/windows/ButtonPlusState.h"

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/render/mesh_renderer.h"

namespace game {

REGISTER_COMPONENT(ButtonPlusState);
REGISTER_COMPONENT(Switcher);

void UIButtonStateHandle::StateChange::describe(Fields& fields) {
    fields("removeRepeat", removeRepeat);
    fields("state", state);
    fields("objs", objs);
    fields("handle", handle);
}

void UIButtonStateHandle::OnStateChange(Button& btn, State newState, const std::vector<StateChange>& obj) {
    // The new state is stored before the signal and the reactions run, because `ColorSame` reads
    // `state` and not an argument.
    const bool isRepeat = std::exchange(state, newState) == newState;
    onStateChange.emit(btn.object(), newState);
    for (const StateChange& reaction : obj) Exec(btn, reaction, newState, isRepeat);
}

void UIButtonStateHandle::Exec(const Button& btn, const StateChange& lst, State newState, bool isRepeat) const {
    if (isRepeat && lst.removeRepeat) return;
    // A reaction also runs for states other than its own, and that is what undoes it. With `Show`
    // on `Pressed`, entering `Pressed` turns the objects on and the following `Normal` turns them
    // off.
    const bool equal = newState == lst.state;
    for (const Ref<Object>& target : lst.objs) {
        if (!target) continue;
        switch (lst.handle) {
            case Handle::SameColor: ColorSame(btn, *target); break;
            case Handle::Show: target->set_active(equal); break;
            case Handle::Hide: target->set_active(!equal); break;
            case Handle::GreyUse: Gray(*target, equal); break;
            case Handle::GreyDisable: Gray(*target, !equal); break;
            case Handle::SameToken:
            case Handle::DifferentToken: break;
        }
    }
}

void UIButtonStateHandle::ColorSame(const Button& btn, const Object& target) const {
    // `None` has no counterpart among the control's states, so it takes the normal tint; the
    // others convert by their number.
    const Color color = btn.tint(state == State::None ? Control::State::normal : static_cast<Control::State>(state));
    if (const Ref<Graphic> graphic = target.get<Graphic>()) {
        graphic->set_color(color);
    } else if (const Ref<MeshRenderer> renderer = target.get<MeshRenderer>()) {
        renderer->own_material().color = color;
    }
}

void UIButtonStateHandle::Gray(const Object& target, bool isGray) {
    if (const Ref<Image> image = target.get<Image>()) image->set_grey(isGray);
}

void ButtonPlusState::describe(Fields& fields) {
    Button::describe(fields);
    fields("stateChange", stateChange);
}

// Reports `None` on each call, even when the value stays the same. If `state` is already `None`,
// as it is at first, reactions with `removeRepeat` skip the call.
void ButtonPlusState::set_interactable(bool interactable) {
    Button::set_interactable(interactable);
    state_handle.OnStateChange(*this, UIButtonStateHandle::State::None, stateChange);
}

void ButtonPlusState::on_state(State state) {
    state_handle.OnStateChange(*this, static_cast<UIButtonStateHandle::State>(state), stateChange);
}

void Switcher::describe(Fields& fields) {
    fields.required("turnOn", turnOn);
    fields.required("turnOff", turnOff);
    fields("IsOn", _IsOn);
}

// Sets both objects even when `on` equals the old value, so `on_start` can use it to bring them in
// line with the loaded `_IsOn`.
void Switcher::SetIsOn(bool on) {
    _IsOn = on;
    turnOn->set_active(on);
    turnOff->set_active(!on);
}

}  // namespace game
