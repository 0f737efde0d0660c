/// The collector's album: three pages of three pieces. A found piece tells its story, and a full page pays gems once.
#pragma once

#include <array>

#include "game/ui/UIBase.h"

namespace game {

struct CollectorData;

class UICollector : public Panel<UICollector> {
public:
    UICollector();

    void Show() override;
    void Hide() override;

    /// Sets the bubble's text, and sizes the bubble to it.
    void OnSendBtnClick(const std::string& text);

private:
    static constexpr int places = 3;

    /// The slot of a piece.
    struct Coll {
        Ref<Button> 当前点击;
        Ref<Object> newObj;   ///< The "new" badge.
        Ref<Image> 当前图片;  ///< The picture.
    };

    struct Page {
        int tabid = 0;
        std::string category;
        std::array<Coll, places> Colls;
        Ref<Button> claim;
        Ref<Object> 可获得;      ///< The glow of a reward that can be claimed.
        Ref<Object> Dui;         ///< The tick of one that has been.
        Ref<Text> 可获得的砖石;  ///< Its gems.
        Ref<Image> 兑换背景;     ///< Its background.
    };

    void AddPage(const char* category);
    /// The row of a page's place; null when the table lacks it.
    static const CollectorData* 数据解析(int tabid, int place);
    static bool 是否可以获得(int tabid);  ///< Every piece of the page has been found.

    void 更新数据();  ///< Refreshes every page.
    /// Draws a piece, which thereby has been seen.
    static void On(const CollectorData& row, const Coll& slot);
    static void ShowReward(const Page& page);
    void Claim(const Page& page);

    /// Opens a piece's story over its slot, or closes it if it is open.
    void Ons(const CollectorData& row, const Ref<Object>& slot, int index);
    void CloseBubble();

    std::vector<Page> pages_;
    Ref<Object> 对话框;     ///< The bubble.
    Ref<Object> 对话箭头1;  ///< Its body, which shifts to stay on the screen...
    Ref<Object> 对话箭头;   ///< ...and its tail, which shifts back.
    Ref<Image> bubbleImg;
    Ref<Text> bubbleText;
    std::string 当前对话是否一致;  ///< The key of the story that is open, if one is.
};

}  // namespace game
