/*
 * Sizes speech bubbles to their text by counting characters or bytes instead of measuring the
 * font. UIDialog closes the bubble that is up, loads a fresh one, and picks the line length and
 * height by whether the text holds Chinese. BubbleTextCtl does a simpler sum for a bubble on a
 * panel, with sizes taken from its fields. Both round up to whole lines through LineCount.
 */
#include "game/ui/screens/UIDialog.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text/utf8.h"

namespace game {
namespace {

/// How a script fills the bubble.
struct LineMeasure {
    int length;  ///< In characters for Chinese, else in bytes.
    int height;
};

constexpr int 字符长度 = 18, 字符长度1 = 30;  // The length of a line: Chinese, and any other.
constexpr LineMeasure chinese_line{字符长度, 100}, other_line{字符长度1, 82};
constexpr int character_width = 62, full_width = 600, text_margin = 40;
constexpr int panel_bubble_line_length = 10;

// Rounds up: with 18 to a line, a length of 18 gives (18 + 17) / 18 = 1 line, and 19 gives 2.
int LineCount(int length, int line_length) {
    return (length + line_length - 1) / line_length;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(utf8::decode(text).size());
}

}  // namespace

void UIDialog::Show(const std::string& str, const Ref<Object>& parent) {
    HideAction();
    LoadPrefab("UI/UIDialog", parent);
    Show();
    文本 = _mono->Find<Text>("文本");
    bubbleImg = _mono->Find<Image>("文本1");
    OnSendBtnClick(str);
}

void UIDialog::OnSendBtnClick(const std::string& bubbleTextStr) {
    const bool chinese = checkString(bubbleTextStr);
    const int length = chinese ? CharacterCount(bubbleTextStr) : StringLength(bubbleTextStr);
    const LineMeasure line = chinese ? chinese_line : other_line;
    const int lines = LineCount(length, line.length);
    // Five Chinese characters give 310 by 100; ten would need 620, so the width stops at 600;
    // twenty take two lines and give 600 by 200.
    const Vec2 size(lines < 2 ? std::min(character_width * length, full_width) : full_width, line.height * lines);
    bubbleImg->rect().set_size(size);
    文本->rect().set_size(size - Vec2(text_margin, 0));
    文本->set_text(bubbleTextStr);
}

bool UIDialog::checkString(std::string_view str) {
    return std::ranges::any_of(utf8::decode(str), isChinese);
}

REGISTER_COMPONENT(BubbleTextCtl);

void BubbleTextCtl::describe(Fields& fields) {
    fields.required("bubbleImg", bubbleImg);
    fields.required("bubbleText", bubbleText);
    fields("charW", charW);
    fields("charH", charH);
    fields("maxW", maxW);
}

void BubbleTextCtl::OnSendBtnClick(const std::string& bubbleTextStr) {
    // Counts characters in any language: 25 of them take three lines, which makes 600 by 120 with
    // the default sizes.
    const int length = CharacterCount(bubbleTextStr);
    const int lines = LineCount(length, panel_bubble_line_length);
    bubbleImg->rect().set_size(Vec2(lines < 2 ? charW * length : maxW, charH * lines));
    bubbleText->set_text(bubbleTextStr);
}

}  // namespace game
