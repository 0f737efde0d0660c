/*
 * Edits one line of text between a press on a usable field and finish. on_selected_step applies
 * the keys of a step, set_text stores the result and emits changed, and show brings the label,
 * placeholder and caret in line with text_ and editing_.
 */
#include "engine/canvas/input_field.h"

#include "engine/assets/fields.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text/utf8.h"
#include "engine/scene/frame.h"
#include "platform/input.h"

namespace engine {

REGISTER_COMPONENT(InputField);

void InputField::describe(Fields& fields) {
    Control::describe(fields);
    fields("text", text_);
    fields("max_length", max_length_);
    fields.required("label", label_);
    fields("placeholder", placeholder_);
    fields("caret", caret_);
}

void InputField::set_text(std::string text) {
    if (text == text_) return;
    text_ = text;
    show();
    // Emits the local copy, which stays whole even if a listener sets the text again.
    changed.emit(text);
}

void InputField::on_pointer_down(const PointerEvent& event) {
    Control::on_pointer_down(event);
    editing_ = is_usable();
    show();
}

void InputField::on_selected_step() {
    if (!editing_) return;
    // Works on whole characters, so that backspace does not cut a character of several bytes in
    // half.
    std::u32string characters = utf8::decode(text_);
    if (platform::input::key_pressed(platform::input::Key::backspace) && !characters.empty()) characters.pop_back();
    for (const char32_t typed : utf8::decode(platform::input::typed_text())) {
        // Drops control characters such as a line break, and whatever goes beyond max_length_.
        if (typed >= U' ' && std::ssize(characters) < max_length_) characters += typed;
    }
    set_text(utf8::encode(characters));
    // The caret shows for the first half of each second; editing_ is asked again because a
    // listener to changed may have ended the editing.
    if (caret_) caret_->set_active(editing_ && step_count() % steps_per_second < steps_per_second / 2);
}

void InputField::on_deselect() {
    Control::on_deselect();
    finish();
}

void InputField::prepare() {
    if (!editing_ || !caret_) return;
    const Area written = label_->text_area();
    caret_->set_local_position({written.max.x, written.center().y, 0});
}

void InputField::on_enable() {
    Control::on_enable();
    if (label_) label_->set_markup(false);
    show();
}

void InputField::on_disable() {
    Control::on_disable();
    editing_ = false;
}

void InputField::finish() {
    // Clearing the flag first means that enter followed by a deselect emits finished once.
    if (!std::exchange(editing_, false)) return;
    show();
    finished.emit(std::string(text_));
}

void InputField::show() {
    if (label_) label_->set_text(text_);
    if (placeholder_) placeholder_->set_active(text_.empty() && !editing_);
    if (caret_) caret_->set_active(editing_);
}

}  // namespace engine
