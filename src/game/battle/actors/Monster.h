/// An enemy: of a battle's wave, of a lair or of a raid. Only those of a battle drop coins or split.
#pragma once

#include "game/battle/actors/Fighter.h"
#include "game/data/battle/BattleDataManager.h"

namespace game {

struct MonsterData;
struct MonsterlevelData;

class Monster : public Fighter {
public:
    /// Builds its body at `pos` and starts its tree. Throws when the tables lack that kind or level.
    void Create(int monsterid, int level, Vec3 pos);
    void Create(const BattleMonsterInfo& info, Vec3 pos);
    /// The same for one that patrols an island. Its model needs a `Patrol` before the tree's next tick.
    void CreateLand(int monsterid, int level, Vec3 pos);
    void Init(const Ref<Object>& obj) override;

    /// Slows it down to a stroll, or lets it run again.
    void SetPactrolMoveSpeed(bool isActive);
    /// Gives it one of its template's colour variants.
    void ChangeMat(int i);

    using MonsterObj::Hurt;
    void Hurt(float value, AttackType type) override;
    void DeadBefore() override;

    const MonsterData* tableMonster = nullptr;
    const MonsterlevelData* monsterlevelData = nullptr;
    BattleMonsterInfo tableMonsterInfo;  ///< The group of the wave that it came with.

private:
    bool Splits() const;
    void KnockBack(float force) const;
    void CreateCoin(Vec3 pos) const;
    static void Vibrate();

    static inline bool isVibrate = false;  ///< A hit has just shaken the device.
    Ref<Text> 等级;                        ///< Shows its level.
};

}  // namespace game
