/// The speech bubble over a building. There is one at a time.
#pragma once

#include <string>

#include "game/ui/UIBase.h"

namespace game {

class UIDialog : public Panel<UIDialog, UIBaseAniDestory> {
public:
    using Panel::Show;
    /// Says a ready text. `parent` is a plain object in the world, at which the bubble's tail ends.
    void Show(const std::string& str, const Ref<Object>& parent);
    /// Sets the text and sizes the bubble to it.
    void OnSendBtnClick(const std::string& bubbleTextStr);

    /// Whether a text holds any of the common Chinese ideographs.
    static bool checkString(std::string_view str);
    static bool isChinese(char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; }
    /// In bytes of UTF-8.
    static int StringLength(std::string_view oString) { return static_cast<int>(oString.size()); }

private:
    Ref<Text> 文本;  ///< The text.
    Ref<Image> bubbleImg;
};

/// Sizes a bubble on a panel to its text.
class BubbleTextCtl : public Component {
public:
    void describe(Fields& fields) override;
    void OnSendBtnClick(const std::string& bubbleTextStr);

private:
    Ref<Image> bubbleImg;
    Ref<Text> bubbleText;
    int charW = 62, charH = 40, maxW = 600;
};

}  // namespace game
