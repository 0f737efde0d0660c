/// An island's new mine: built with ore or made from a cleared lair, filled by hired miners and by time away, and
/// emptied by walking in.
#pragma once

#include <functional>

#include "engine/base/amount.h"
#include "engine/render/material.h"
#include "game/buildings/OreSite.h"

namespace engine {
class Animator;
}

namespace game {

class Miner;
class MinerManger;
struct MonsterLandData;
struct NewinesData;

/// The site's own zone takes the ore; the built mine has a second one, `碰撞`.
class BuildingNewines : public OreSite {
public:
    static constexpr char BuildName[] = "Island_Newmine";

    const NewinesData* tableNewinesData = nullptr;  ///< The row of its level.
    Ref<MinerManger> minerManger;
    std::function<void()> levelUpAction;  ///< Runs at every refresh of the level.
    Ref<Object> 碰撞;                     ///< Where the player collects and the miners unload.

    void describe(Fields& fields) override;

    int Island() const { return TileIsland(); }
    /// Its island's row of "monster_land".
    const MonsterLandData& OnShowMonster() const;

    /// Takes one poured batch.
    void On_Mysterious(Amount golg_num) { TakeOre(golg_num); }
    /// Finishes a mine that a lair has made in its own place: with a rise the first time, and later at once.
    void CreateChanger(bool just_converted);

    int LV() const;
    /// Sets the level, and all that follows from it.
    void OnStart_Rock(int lv);
    /// Shows or hides the upgrade mark, once the mine is built.
    void 武器感叹(bool b);

    /// The ore in its store.
    Amount BuildingNewines_Num() const;
    bool isMax() const { return BuildingNewines_Num() >= Max_Rock; }
    /// Hands the store to the player.
    void OnStart();
    /// Has a miner unload as much as fits.
    void FlushOrc(Miner& miner);
    /// A miner's delivery lands in the store.
    void OnRockMiner(Amount roc);

    int MinerCount() const;
    /// Pays for one more miner and counts him. False when the gems or the places are short.
    bool PayForMiner();
    /// Sets the first waiting miner to work.
    void CreateMiner();
    /// Where miner `i` waits to be hired.
    Ref<Object> GetTransform(int i) const { return 矿工商人父节点->child(i); }

private:
    const SitePlan& Plan() const override;
    std::string Key(std::string_view prefix) const override;
    /// Keys that the mines on one island number share through all worlds.
    std::string IslandKey(std::string_view prefix) const;

    void Init() override;
    void SeedCost() override;
    void LayOutBuilt() override;
    void LayOutUnbuilt() override;
    void 设置触发碰撞();     ///< Finds and watches the zone round its island.
    void OnSetActive();      ///< Opens a built mine for work.
    Routine 生成矿工商人();  ///< Makes the miners.
    void OnSave() override;
    void on_pause(bool paused) override;
    void on_destroy() override;

    void StartPouring() override;
    void EnterBuilt() override {}
    void WatchBuiltZone();
    void WatchIsland();
    void ShowPanel() override;

    Routine MoveToPosition() override;
    Routine ClearPile();
    Routine FinishBuild() override;
    void HoldPlayer(bool hold);
    /// The first world's home mine is a link of the guide's chain, and comes with a lesson.
    bool IsFirstMine() const;

    void SetLV(int lv) const;
    void OnUp();    ///< Takes the row of the present level.
    void ontext();  ///< Makes room for a long label.

    void SetBuildingNewines_Num(Amount ore);
    void ShowStore();
    void OnPlayerAnm();  ///< Shows whether the store is full.
    void AddTimeAway();
    Routine LoadCoinMethod();  ///< The store's flight to the player.

    // From the template.
    Ref<Text3D> 击杀进度;      ///< The store's label.
    Ref<Object> 已有数量;      ///< The sign that holds it.
    Ref<Object> 升级特效;      ///< The upgrade effect.
    Ref<Object> 感叹号;        ///< The upgrade mark; optional.
    Ref<Object> 中心点;        ///< Where delivered ore ends.
    Ref<Object> 触发碰撞;      ///< Holds a zone for each world and island.
    Ref<Object> Pos_drop_out;  ///< Ore bounces round this on its way in or out.
    Ref<Object> MyEff;         ///< The dust of the pile.
    Ref<Animator> MineAnimator;
    SharedMaterial materials;  ///< Of the ore that it hands over.
    float ground_level = 0;

    Ref<Object> 矿工商人父节点;   ///< Its island's zone, whose children are the miners' places.
    Amount Max_Rock;              ///< What the store holds.
    Amount rock;                  ///< Ore for each minute away.
    bool 是否是改造过来 = false;  ///< It is taking a lair's place, so it has no pile.
    bool newPneg = false;         ///< The player stands in the built zone.
    bool holds_player_ = false;
    Amount in_flight_;  ///< The part of the store that is on its way to the player.
};

}  // namespace game
