/// The submarine's radar. It lays the finds of a scan round its centre, and a turning pointer reveals a few each sweep.
#pragma once

#include <set>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/physics/flat_collider.h"
#include "game/core/prelude.h"

namespace engine {
class Animator;
class Image;
class Texture;
}  // namespace engine

namespace game {

/// It hears the pointer's collider, which meets the points, named "0", "1"..., and the sweep marker, named "10".
class Line : public Component, public FlatListener {
public:
    static inline Ref<Line> Instance;

    void describe(Fields& fields) override;

    /// Starts a scan.
    void 初始化光点位置();

    /// Draws `count` of so many slots, no two of them neighbours.
    static std::vector<int> 坐标初始化(int count, int slots);
    /// The numbers below `count` in a random order.
    static std::vector<int> 坐标排序(int count);

private:
    void on_create() override;
    void update() override;
    void on_flat_trigger_enter(FlatCollider& other) override;
    void on_flat_trigger_exit(FlatCollider& other) override;

    void ChooseFinds();
    void PlacePoints();
    void BeginSweep();
    void EndScan();
    void 光点缩放();  ///< Shows every point, to be chosen.
    void Choose(int point);
    int PointCount() const { return static_cast<int>(探索数量.size()); }

    // From the template.
    std::vector<Ref<Object>> 光点;                       ///< The points.
    std::vector<Ref<Image>> 图片输出亮度;                ///< The bright image of each.
    std::vector<Asset<Texture>> 图片素材, 图片亮度素材;  ///< The icon and the bright icon of each find.
    Ref<Object> centerPos;                               ///< Carries the pointer; a sibling of the points.
    Ref<Object> 雷达指针;                                ///< The pointer.
    Ref<Object> 遮挡物;                                  ///< Keeps taps off during a scan.
    float angularSpeed = 4;                              ///< Degrees a step.

    std::vector<Ref<Image>> 图片输出;     ///< Each point's own image...
    std::vector<Ref<Animator>> 动画播放;  ///< ...and its animator.
    std::vector<int> 探索数量;            ///< The finds of this scan.
    std::set<int> 已拥有的图标;           ///< The revealed points.
    int num = 0;                          ///< Sweeps begun.
    int 当前显示数量 = 0;                 ///< Points still to reveal in this sweep.
};

}  // namespace game
