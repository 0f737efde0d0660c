/// Switches between the views of a scene. Each kind has a virtual camera, and the one of highest priority is shown.
#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace engine {
class CameraDirector;
class VirtualCamera;
}  // namespace engine

namespace game {

/// Of two kinds that are on, the later one wins.
enum class CameraType {
    Normal,
    Home,  ///< In the house's zone.
    Shop,
    BattleVictory,
    群组镜头,        ///< A group.
    敌人入侵,        ///< A battle's monsters are out.
    新手引导镜头,    ///< The guide: visits a new road, site or lair.
    地震波UI,        ///< Behind the earthquake panel.
    地震波动,        ///< The earthquake itself.
    推土机镜头,      ///< Follows the drill.
    武器店,          ///< The weapon shop.
    家园初始化镜头,  ///< The opening view of the home island.
};

/// Which child of the first slot is the everyday camera.
enum class NormalCameraType { HomeNormal, BattleNormal };

class CameraManager : public Component {
public:
    static inline Ref<CameraManager> Instance;

    void describe(Fields& fields) override;

    /// Switches a kind on or off, blending for `time` seconds. Does nothing, and returns nothing, for an empty slot.
    Ref<VirtualCamera> SwithCamera(CameraType type, bool active, float time);
    /// The same, after making it follow `follower`, if there is one.
    Ref<VirtualCamera> SwithCamera(CameraType type, bool active, const Ref<Object>& follower, float time);
    /// Makes every camera follow `obj`.
    void SetPersonFollow(const Ref<Object>& obj);

    void SetNormal(NormalCameraType t);
    Ref<Object> GetNormal(NormalCameraType t) const;

    // A battle reports its camera node and its fighters here. The battle cameras frame the player alone.
    void 设置战斗镜头节点(bool /*isActive*/) {}
    void 添加目标(const Ref<Object>& /*obj*/) {}
    void 删除目标(const Ref<Object>& /*obj*/) {}

private:
    void on_create() override;
    Ref<Object> Slot(CameraType type) const;
    Ref<VirtualCamera> CameraOf(CameraType type) const;

    int PriorityBoostAmount = 10;   ///< The everyday camera's priority.
    std::vector<Ref<Object>> 镜头;  ///< The slots, by `CameraType`.
    Ref<CameraDirector> director_;
};

}  // namespace game
