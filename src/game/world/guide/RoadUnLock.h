/// The placeholder of a locked tile: it shows what the tile needs, and takes its price while the player stands by it.
#pragma once

#include <array>

#include "engine/assets/assets.h"
#include "engine/base/amount.h"
#include "game/world/BuildingObj.h"

namespace engine {
class Sprite;
class Text3D;
class Texture;
}  // namespace engine

namespace game {

struct MapData;

class RoadUnLock : public BuildingObj {
public:
    void describe(Fields& fields) override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

    /// Opens the tile if nothing remains to pay. `isSendMsg` tells the other placeholders.
    void UnLockRoad(bool isSendMsg);
    /// The seconds that paying what is now due takes.
    float GetTimeLength() const;

private:
    void Init() override;
    void on_destroy() override;

    const MapData& Row() const;
    bool IsStageOpen() const;
    bool IsHouseHighEnough() const;
    void OpenApproaches();

    // `msg` is false for the calls at the start.
    void RefreshMessage(bool msg);
    void RoadUnLockShow(bool msg);
    void RefreshRoadUnlock();
    void UnlockIfFree();
    void ReportFirstRoad() const;

    // A tile may be a link in the chain of building sites.
    void RoadUnLockShowForNewHand();
    void CountAsBuilt() const;

    Routine MoveToTimeShibai();  ///< Turns the level label into the price label.
    void ShowLevelLabel();
    void Visit(bool on);
    void EndVisit();

    Routine 花费金币();  ///< Drains the price out of the player's gold.
    void Pay(Amount gold);

    Ref<Text3D> 金币值;                      ///< The remaining price.
    Ref<Text3D> 等级;                        ///< The house level, over the one needed.
    Ref<Object> 父节点;                      ///< All that shows.
    std::array<Asset<Texture>, 3> 主屋图片;  ///< One picture for each look of the house.
    Ref<Sprite> 主屋物体;                    ///< Shows it; optional.
    std::array<Ref<Object>, 4> pads_;        ///< Where to stand on each neighbour; each has its box on the root.
    bool isStanding = false;
    bool msgs = false;  ///< The last refresh followed a change of the house.

    RoutineHandle drain_;
    bool shows_price_ = false;  ///< The price is up, or on its way.
    bool hides_arrow_ = false;
    bool holds_camera_ = false;
    bool unlocked_ = false;
};

}  // namespace game
