/// What towers and barracks share. They are built with ore, at home once and on a battle's plot every time; they watch
/// for enemies in a range; and in battle they are hurt, smoke, can be repaired with ore, and fall.
#pragma once

#include <vector>

#include "game/battle/towers/DamageSmoke.h"
#include "game/buildings/OreSite.h"

namespace engine {
class Slider;
class SphereCollider;
}  // namespace engine

namespace game {

struct DefencePlan {
    const char* hp_bar;  ///< Its name in the reference table.
    // Rows of the "Global" table.
    int range_row, repair_seconds_row, repair_below_row, repair_percent_row;
    float range_unit;  ///< The length of one of the range row's units.
    std::vector<DamageSmoke::Stage> smoke;
};

class Defence : public OreSite {
public:
    /// Defences have the level of the player's weapon.
    static int LV();

    void describe(Fields& fields) override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;
    void Hurt(MonsterObj& enemy) override;

    /// The enemy that has been longest in range; empty when there is none.
    Ref<MonsterObj> FirstEnemy() const;
    /// The saved maximum, which all of its kind share. 0 until the first of them has been set up.
    virtual Amount hp() const = 0;

    bool GameOver = false;  ///< In ruins.

protected:
    virtual const DefencePlan& Rules() const = 0;
    /// Takes the saved figures, or at first those of the table.
    virtual void OnEveryoneMessageReceived() = 0;
    /// Names this to the backpack as the one of its kind that takes the next pour.
    virtual void ClaimPour() = 0;
    /// Gives the zone, which is also what enemies hit, its built shape.
    virtual void ShapeBuiltZone(const Ref<SphereCollider>& zone) = 0;
    virtual void OnEnemyEntered(MonsterObj& /*enemy*/) {}

    void Init() override;
    void update() override;
    Routine FinishBuild() override;

    /// Full HP, at the saved maximum.
    void Restore();
    void PlayUpgradeEffect() const { upgrade_effect_->replay(); }
    /// Built, risen and not in ruins.
    bool IsStanding() const { return risen_ && !GameOver; }

    std::vector<Ref<Object>> Gomedie;  ///< What shows while it stands, and last its ruin.

private:
    std::string Key(std::string_view prefix) const override { return PlacedKey(prefix); }
    void SeedCost() override;
    void LayOutBuilt() override;
    void LayOutUnbuilt() override;
    void StartPouring() override;
    void OnChuFa() override;
    void BattleGameOver() override { object().destroy(); }
    void RevealNextSite();

    void WatchRange();
    void WatchRepairZone();
    bool NeedsRepair() const;
    void Repair();
    Amount OnePercent() const;
    int Percent() const;

    void OnDic(bool standing);
    void OnTheStrike() const { mTheStrike->replay(); }
    void OnstartEff();
    Routine Smoke();

    Ref<Object> BaoZa;       ///< The explosion of its fall.
    Ref<Object> mTheStrike;  ///< The effect of a hit.
    Ref<Object> Circle_2;    ///< Marks its range in battle.
    Ref<Object> upgrade_effect_;
    Ref<Slider> slider;

    std::vector<Ref<MonsterObj>> monsters;  ///< The enemies in range, in order of entry.
    bool risen_ = false;

    bool isBattleB = false;  ///< The player stands by to repair, and has not run out of ore.
    int Hp_Bai = 100;        ///< Percent of HP at the last hit, so that a repair once begun goes on to the full.
    int LinHp = 95;          ///< The percent at or below which it can be repaired.
    float LinHp1 = 1;        ///< The percent that one step restores.
    float mHpTime = 0;       ///< Seconds between two steps...
    float Timer1 = 0;        ///< ...and since the last.

    DamageSmoke smoke_;
    RoutineHandle smoking_;
};

}  // namespace game
