/// A hired miner, who works the island of a new mine on his own. Until he is hired he waits by the mine.
#pragma once

#include "engine/base/amount.h"
#include "game/mining/actors/MonsterObj.h"

namespace game {

class BuildingNewines;
class BuildingRock;
class MinerGameInTheOre;
struct MinerData;

class Miner : public MonsterObj {
public:
    /// Builds a row of the "miner" table at `pos`, switched off. Without a model he gets no body.
    void Create(int id, Ref<BuildingNewines> data, Vec3 pos);
    void Init(const Ref<Object>& obj) override;
    /// Sets him to work, or has him wait and offer himself.
    void SetBehaviorTree(bool isActive) override;
    /// Whether he is at work.
    bool IsUnlock() const;
    void UpdateLevel();
    /// Has him walk to `obj`.
    void SetAttactTarget(const Ref<Object>& obj);

    // The bag.
    /// The ore that one of his chunks is worth.
    Amount Rate() const;
    Amount OnBagCapacity() const;
    bool GetIsFull() const { return Ore >= OnBagCapacity(); }
    Amount GetOrc() const { return Ore; }
    void FlushOrc(Amount rock) { Ore += rock; }   ///< Puts ore in.
    void ReciveOrc(Amount rock) { Ore -= rock; }  ///< Takes ore out.
    /// Throws `numa` ore over `tr` into the mine at `zhong`.
    void 矿石(const Ref<Object>& tr, const Ref<Object>& zhong, Amount numa, Ref<BuildingNewines> building);

    Ref<BuildingNewines> buildingNewines;
    Ref<BuildingRock> buildingRock;            ///< The rock that he has claimed.
    Ref<MinerGameInTheOre> minerGameInTheOre;  ///< The look of his bag.
    bool isFlushOver = false;                  ///< He has unloaded, and his tree has yet to notice.
    int NewinsLevel = 0;                       ///< The mine's level when he last turned back with a full bag.
    double timeend = 0;                        ///< When he may next try to unload while he stands at the mine.

private:
    void SetBoxTip(bool isActive);
    void WatchTipZone(const char* name, bool far);

    const MinerData* minerData = nullptr;
    Amount Ore;
};

}  // namespace game
