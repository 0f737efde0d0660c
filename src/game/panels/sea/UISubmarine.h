/// The submarine's panel: the radar on which a dive is chosen, and the rewards once it is over.
#pragma once

#include "game/panels/sea/DiveHaul.h"
#include "game/services/ads/AdsEvent.h"
#include "game/services/ads/IAdRewarded.h"
#include "game/ui/UIBase.h"

namespace game {

class UISubmarine : public Panel<UISubmarine>, public IAdRewarded {
public:
    /// The pages.
    enum class 当前类型 {
        等待探索,      ///< Before a scan.
        确定开始探索,  ///< The radar is scanning.
        开始探索,      ///< A point can be chosen.
        立即完成探索,  ///< An offer to end the dive.
        探索完成奖励,  ///< The rewards.
    };

    /// The finds of the present scan, so that opening the radar again shows the same ones.
    std::vector<int> 临时存储雷达数据;

    UISubmarine();

    void Show() override;
    void Hide() override;
    void OnAdRewarded() override;

    // Each opens the panel at a page.
    void 开始区域() { 潜水艇界面切换(当前类型::确定开始探索); }
    void 立即探索完成区域() { 潜水艇界面切换(当前类型::立即完成探索); }
    void 探索完成区域() { 潜水艇界面切换(当前类型::探索完成奖励); }

    // From the radar.
    void 选择探索点(const std::vector<int>& points);  ///< The scan is over.
    void 选择探索点(int id);                          ///< A point was tapped.
    void 新手引导位置(const Ref<Object>& pos);        ///< Points the guide's hand at a point, once in a save.

    /// Fills the reward page, and holds the haul until it is claimed.
    void 赋值奖励界面(DiveHaul haul);

private:
    /// One entry of the reward page.
    struct Stone {
        Ref<Object> Go;
        Ref<Object> New;     ///< Marks a new piece.
        Ref<Object> Dui;     ///< Marks a duplicate...
        Ref<Text> DuiTxt;    ///< ...and its gems.
        Ref<Object> 右下角;  ///< Holds the amount.
        Ref<Text> Num;
        Ref<Image> Ima;
    };

    void BindButtons();
    void RequestAd(AdsEvent placement);
    void 潜水艇界面切换(当前类型 type);  ///< Opens a page.
    void Scan();
    void OfferPoints();

    void ExploreChosen();
    void ExploreAll();
    void Explore(const std::vector<int>& finds, const std::string& report);
    void 矿石数量(const std::vector<int>& finds);  ///< Works the rewards out.
    void RestoreHaul();                            ///< Takes them up from the save.

    void AddEntry();
    /// Shows the next free entry with that picture, and without badges.
    const Stone& NextEntry(int picture);
    void ShowPieces();
    void 领奖();                ///< Claims.
    void 记录获得的奖励碎片();  ///< Puts the pieces into the album.

    std::vector<Ref<Object>> 不同界面;  ///< The pages' objects.
    std::vector<Ref<Object>> 雷达按钮;  ///< The buttons for after a scan, and "confirm".
    Ref<Object> 新手指导;               ///< The guide's hand.
    Ref<Button> 开始探索;               ///< Dives to the chosen point.
    Ref<Text> 探索提示;                 ///< The hint over the radar.
    Ref<Text> 本次探索奖励;             ///< How many points were explored.
    std::vector<Stone> entries_;
    std::size_t used_entries_ = 0;

    当前类型 类型 = 当前类型::等待探索;
    AdsEvent requested_ad_ = AdsEvent::NONE;
    std::vector<int> 探索点;      ///< The finds of the finished scan.
    int 当前探索点ID = -1;        ///< The chosen one.
    bool 是否选着探索点 = false;  ///< One is chosen.
    int 探索几个区域 = 0;         ///< The number of points of the last dive.
    DiveHaul haul_;
    Amount dim1;                    ///< Gems for duplicate pieces.
    bool 是否已经使用过 = false;    ///< `haul_` is that of the unclaimed dive.
    bool 临时发送打点判断 = false;  ///< It holds a new piece.
};

}  // namespace game
