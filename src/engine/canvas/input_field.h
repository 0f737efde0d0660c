/// One line of text that is typed in after a tap on it.
#pragma once

#include "engine/canvas/control.h"

namespace engine {

class Text;

class InputField : public Control {
public:
    Signal<const std::string&> changed;
    /// Typing has ended: by the enter key, or by a touch elsewhere.
    Signal<const std::string&> finished;

    void describe(Fields& fields) override;

    const std::string& text() const { return text_; }
    /// Raises `changed` if it does change.
    void set_text(std::string text);
    bool is_editing() const { return editing_; }

    void on_pointer_down(const PointerEvent& event) override;
    void on_selected_step() override;
    void on_submit() override { finish(); }
    void on_cancel() override { finish(); }
    void on_deselect() override;
    void prepare() override;

protected:
    void on_enable() override;
    void on_disable() override;

private:
    void finish();
    void show();

    std::string text_;
    int max_length_ = 200;  ///< In characters.
    Ref<Text> label_;
    Ref<Object> placeholder_;
    Ref<Object> caret_;  ///< A child of the label.
    bool editing_ = false;
};

}  // namespace engine
