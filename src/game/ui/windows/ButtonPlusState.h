/// A button whose visual state drives the looks of other objects, and a switch between two objects.
#pragma once

#include <array>
#include <vector>

#include "engine/canvas/button.h"
#include "game/core/prelude.h"

namespace game {

class UIButtonStateHandle {
public:
    /// The states of a control, in their order, and `None` for a change of `interactable`.
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled, None };
    enum class Handle {
        SameColor,    ///< The objects take the button's tint.
        Show,         ///< They are on only in that state.
        Hide,         ///< They are off only in that state.
        GreyUse,      ///< Their images are grey only in that state.
        GreyDisable,  ///< Their images are in colour only in that state.
        SameToken,
        DifferentToken,
    };

    /// One reaction.
    struct StateChange {
        void describe(Fields& fields);

        bool removeRepeat = true;  ///< It is skipped when a state follows itself.
        State state = State::Disabled;
        std::vector<Ref<Object>> objs;
        Handle handle = Handle::SameColor;
    };

    void OnStateChange(Button& btn, State newState, const std::vector<StateChange>& obj);

    State state = State::None;
    Signal<Object&, State> onStateChange;

private:
    void Exec(const Button& btn, const StateChange& lst, State newState, bool isRepeat) const;
    void ColorSame(const Button& btn, const Object& target) const;
    static void Gray(const Object& target, bool isGray);
};

inline constexpr std::array<std::string_view, 6> enum_names(UIButtonStateHandle::State) {
    return {"Normal", "Highlighted", "Pressed", "Selected", "Disabled", "None"};
}
inline constexpr std::array<std::string_view, 7> enum_names(UIButtonStateHandle::Handle) {
    return {"SameColor", "Show", "Hide", "GreyUse", "GreyDisable", "SameToken", "DifferentToken"};
}

class ButtonPlusState : public Button {
public:
    void describe(Fields& fields) override;
    void set_interactable(bool interactable) override;

    UIButtonStateHandle state_handle;

private:
    void on_state(State state) override;

    std::vector<UIButtonStateHandle::StateChange> stateChange;
};

class Switcher : public Component {
public:
    void describe(Fields& fields) override;
    bool IsOn() const { return _IsOn; }
    void SetIsOn(bool on);

private:
    void on_start() override { SetIsOn(_IsOn); }

    Ref<Object> turnOn, turnOff;
    bool _IsOn = true;
};

}  // namespace game
