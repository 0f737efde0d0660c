/// Runs a battle: places the player, counts down to each wave, follows its monsters, and ends in victory or defeat.
/// There is one in each battle map.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/prelude.h"

namespace game {

class BuildingBoat;
class BuildingMonsterbirth;
class BuildingObj;
class BuildingSign;
class Monster;
class MonsterObj;
struct BattleData;
struct BattleMonster;

class BattleManger : public Component {
public:
    static inline Ref<BattleManger> Instance;
    /// From leaving for a battle until the way home. Not saved.
    static inline bool isBattle = false;

    /// The level to be played next, in every world. It stops at the table's last.
    static int level();
    static void SetLevel(int value);
    static bool firstComeBattle();
    static void SetFirstComeBattle(bool value);
    /// Victories since the island healer last came.
    static int TreatmentsForIslandCount();
    static void SetTreatmentsForIslandCount(int value);

    void describe(Fields& fields) override;

    // The waves.

    /// Starts the battle.
    void UIShow();
    /// Ends the countdown, if one is running.
    void SkipTime();
    /// Adds the children of a monster that splits to the wave. Host it on this controller.
    Routine CreatMonsterChild(int count, int monsterid, int monster_level, Vec3 pos);

    // The buildings.

    /// Puts the template "map/" + name on a plot.
    void CreateBuild(const std::string& name, const Ref<Object>& trans);
    void RemoveBuilds(const Ref<BuildingObj>& building);

    // The end.

    /// Freezes the battle and shows its result. Only the first call counts.
    Routine GameOver(bool isSuccess);
    /// Lets the player walk again once the reward is claimed.
    void BattleGameOver();
    /// Opens or closes the two ways out: the boat and the sign.
    void InitEnterObj(bool isActive);
    /// The cheat that wins at once.
    void 金手指();
    /// Whether the reward of the victory was still to be claimed. From now on it is not.
    bool TakeReward() { return std::exchange(reward_owed_, false); }

    const BattleData* battleData = nullptr;
    /// All that have still to be beaten. Those of later waves have no body yet.
    std::vector<std::shared_ptr<Monster>> monsters;
    std::vector<Ref<BuildingObj>> buildingObjs;  ///< What stands on the plots, for the monsters to attack.
    bool isbattleAdsInterval = false;            ///< The victory is long enough ago for another interstitial.

private:
    void on_create() override;
    void on_enable() override;
    void on_start() override;
    void update() override;
    void on_pause(bool paused) override;
    void on_quit() override;
    void on_destroy() override;

    Routine InitPlayer();
    void PlayMusic();
    void ReadDebugKeys();

    Routine InitBattleMap();
    void CreateMonstersInAdvance();
    Routine CountDownTo(BattleMonster wave);
    void ShowPointers(const BattleMonster& wave, bool shown) const;
    void OfferEarlyWave(const BattleMonster& wave, bool offered) const;
    Routine CreatMonsters(BattleMonster wave);
    void BeginInvasion() const;
    BuildingMonsterbirth& SpawnPoint(int pos) const;
    void RemoveMonster(MonsterObj& dead);

    void Win();
    Routine ShowVictory();
    void ShowDefeat() const;
    const Ref<Object>& 主角出生点位置2() const { return 主角出生点.at(1); }  ///< Where the victor stands.

    std::vector<Ref<Object>> 主角出生点;  ///< Where the player starts, and where he stands after a victory.
    std::vector<Ref<BuildingMonsterbirth>> monsterbirth;  ///< The spawn points, in the map's order.
    Ref<BuildingBoat> 船;                                 ///< The boat home.
    Ref<BuildingSign> 路牌;                               ///< The sign to the next level.

    std::vector<std::shared_ptr<Monster>> monsters2;  ///< The monsters of all waves, in the order of their coming.
    std::size_t monsterIndex = 0;                     ///< How many of those have come.
    std::vector<std::shared_ptr<Monster>> 当前波;     ///< The living of the wave in progress.
    RoutineHandle waves_;

    // The battle clock, in seconds. It runs only during countdowns.
    float battleComeTime = 0;
    float currentTime = 0;    ///< When the awaited wave comes.
    float preBattleTime = 0;  ///< When the last one came.

    double BattleTime = 0;  ///< The game time at which the map was loaded.
    int index = 0;          ///< For the next building on a plot.
    bool is_over_ = false;
    bool reward_owed_ = false;  ///< Won, and the reward not yet claimed.
};

}  // namespace game
