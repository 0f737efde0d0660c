/// The road pieces, which are the ground of the tiles: land, bridges and wharves.
#pragma once

#include <array>
#include <vector>

#include "game/world/BuildingObj.h"

namespace game {

/// A piece of fixed shape. When an unlock places one, the pieces around it adapt.
class BuildingRoad : public BuildingObj {
public:
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    virtual bool IsBridge() const { return false; }
    /// Chooses its shape; a new piece, other than a bridge, has its neighbours choose theirs again.
    void 设置道路类型();
    /// The same for the walls.
    void 设置碰撞网格();

protected:
    void Init() override;
    virtual void ChooseShape() {}
    virtual void RaiseWalls() {}

    /// Toward +z, -x, -z and +x; null where the map has no tile.
    std::array<std::shared_ptr<MapPoint>, 4> Neighbours() const;
    /// Grows the whole cell from nothing, if this piece is new.
    void PopInIfNew();
};

/// Land. It rounds its free corners, and keeps people off every side that has no open tile.
class BuildingRoadNormal : public BuildingRoad {
public:
    enum class 正常道路类型枚举 { 正常道路, 单圆角道路, 双圆角道路 };  ///< No, one or two rounded corners.

    static inline int RenderIndex = 0;  ///< Shapes that were chosen later are drawn later.

    /// Shows one of an object's first two children: the first if `isActive`.
    static void 设置物体显示(const Ref<Object>& obj, bool isActive);

    std::vector<Ref<Object>> 道路平面;  ///< The surfaces of all its shapes.
    std::vector<Ref<Object>> 道路侧面;  ///< Their sides.
    正常道路类型枚举 当前道路类型 = 正常道路类型枚举::正常道路;

protected:
    void Init() override;
    void ChooseShape() override;
    void RaiseWalls() override;
    /// Seconds until the walls change: the ground that is popping in needs them.
    virtual float 设置碰撞延时() const { return 0.4f; }

private:
    const Ref<Object>& ShowShape(正常道路类型枚举 shape);
    void ShowRounded(正常道路类型枚举 shape, int quarter_turns);

    std::vector<Ref<Object>> 道路类型;      ///< The shapes.
    std::vector<Ref<Object>> 四周碰撞网格;  ///< The walls, in the order of the neighbours.
};

class BuildingBridge : public BuildingRoadNormal {
public:
    bool IsBridge() const override { return true; }
    void on_trigger_enter(Collider&) override {}
    void on_trigger_exit(Collider&) override {}

private:
    void Init() override;
    void ChooseShape() override {}
    float 设置碰撞延时() const override { return 0.01f; }
};

/// A deck in the sea. The land beside it keeps its coast, and its template brings its own walls.
class BuildingWharf : public BuildingRoad {
    void Init() override;
};

}  // namespace game
