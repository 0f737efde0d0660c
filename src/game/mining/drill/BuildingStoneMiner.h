/// The block field as a whole. Once it is nearly cleared it is done, and it grows back a while after the player has
/// left it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/Saved.h"
#include "game/world/BuildingObj.h"

namespace game {

class BuildingBlock;

class BuildingStoneMiner : public BuildingObj {
public:
    static inline Ref<BuildingStoneMiner> Instance;

    void describe(Fields& fields) override;

    /// Each block reports as it starts, which may be before the field has.
    static void Enlist(BuildingBlock& block);
    void OnBroken(BuildingBlock& block);

private:
    void Init() override;
    void update() override;
    void OnSave() override;
    void on_destroy() override;

    SavedInt 开采完成() const;         ///< Above 0 when it is done.
    SavedText 开始倒计时时间() const;  ///< When the wait for new blocks began, in Unix seconds.
    bool IsDone() const { return 开采完成().Get() > 0; }
    void StampCountdown() const;
    bool IsCountdownOver() const;

    void OnPlayerLeft();
    /// Shows the blocks of an open field, or waits and then refills a done one.
    Routine WaitTime();
    Routine SweepBlocks(void (BuildingBlock::*step)());

    static inline std::vector<Ref<BuildingBlock>> totalbuildingBlocks;
    static inline std::vector<Ref<BuildingBlock>> totalbuildingActiveBlocks;  ///< Those that stand.

    Ref<Object> 矿区碰撞;         ///< The zone over the field and the drill's yard.
    std::int64_t timeOffset = 0;  ///< Seconds to wait.
    bool IsStay = false;          ///< The player has walked into the zone.
    bool isWait = false;          ///< The wait is under way.
    bool IsTip = true;            ///< He has yet to be told, on this visit, that blocks need the drill.
};

}  // namespace game
