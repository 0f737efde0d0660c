/// The HUD, and the one place where the player's ore, gold and gems change.
#pragma once

#include <string>
#include <vector>

#include "engine/base/amount.h"
#include "game/ui/UIBase.h"

namespace game {

class BuildingMine;
class ParticleTargetMove;

class UIOre : public Panel<UIOre> {
public:
    /// Also grants the starting money, once for each save.
    UIOre();

    void Show() override;
    /// `isMain` is true on the home island; elsewhere there is no world map.
    void Show(bool isMain);

    /// An amount in short: "999", "1.2K", "3M". It is cut, never rounded up.
    static std::string OnValue(Amount num);

    // A positive amount credits and a negative one spends. Ore and gold are not checked: ask first.
    void OnFlushRock(Amount ore);
    void OnGold(Amount Gold);
    /// Refuses, with a toast, to go below zero.
    bool OnTotalGemstone(Amount Gold);

    // Whether the total would stay at zero or above, so a cost is passed negated. Falling short has the next rock
    // drop a chest of that currency.
    bool TotalGoldBool(Amount Gold);
    bool TotalGemstoneBool(Amount Gold);

    /// A reward of gold and `d` gems: both fly into their counters and are credited as they arrive.
    void OnGold(Amount gold, Amount d);
    /// The same for gold and gems that are owed already, since `LaunchGold` and `LaunchGems`.
    void FlyOwed(Amount gold, Amount gems);
    /// Gold that is paid for but still flying to the player. It is saved as owed in the step that pays for it, and
    /// the next run credits what this one did not live to land.
    void LaunchGold(Amount gold);
    /// Credits gold whose flight began with `LaunchGold`.
    void LandGold(Amount gold) { LandGold(gold, gold); }
    /// Credits `gold`, of which `owed` began its flight with `LaunchGold`; the rest was never owed.
    void LandGold(Amount gold, Amount owed);
    /// The same for gems.
    void LaunchGems(Amount gems);
    void LandGems(Amount gems);
    /// The same for ore, which is credited at once when it lands: ore that a panel shows as won before it is taken.
    void LaunchOre(Amount ore);
    void LandOre(Amount ore);
    /// One gem icon flies into the counter, and `v` gems are credited.
    void Onve3(int v);
    /// The same for gems that are owed already, since `LaunchGems`.
    void FlyOwedGems(int v);

    /// Shows or hides the world map's button; hiding it also lets both kinds of chest drop again.
    void OnWork(bool b);
    /// Only shows or hides that button.
    void OnWork2(bool b);
    /// Whether the house is high enough for the next world.
    static bool GetWorld();

    /// Where flying coins end. Its position is in pixels.
    Ref<Object> OnGoldTran() const;

    /// Advances the tutorial once the player carries enough ore for its next building.
    void OnRock();
    void OnBuildingMine(Ref<BuildingMine> buildingMines) { buildingMine = std::move(buildingMines); }

    Ref<BuildingMine> buildingMine;  ///< The mine that the tutorial watches.

private:
    /// Labels that take turns to float a gain by a counter.
    struct GainLabels {
        std::vector<Ref<Object>> labels;
        std::size_t next = 0;

        void Float(const std::string& gain);
    };

    void FindControls();
    void BindButtons();
    static void GrantStartingMoney();
    void OnWorldSet();
    /// The flight of the second icon, for while the first is busy.
    void On_DE(int v);
    void FlyGem(const Ref<Object>& icon, std::function<void()> arrive);

    GainLabels ore_gains_, gold_gains_;
    Ref<Text> RockText, GoldText, diamondtxt;                         ///< The totals.
    Ref<ParticleTargetMove> particleTargetMove, particleTargetMove1;  ///< Showers of gold and of gems.
    Ref<Object> proo, proo1;                                          ///< The two flying gem icons.
    std::vector<Ref<Object>> gDeMove;                                 ///< Their way points.
    bool bproo = false;                                               ///< The first icon is in flight.
    Ref<Object> 世界按钮红点;                                         ///< The red dot on the world map's button.
    Ref<Button> work_butt;                                            ///< That button.
};

}  // namespace game
