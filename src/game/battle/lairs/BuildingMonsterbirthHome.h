/// The lair of an island at home. Its monsters patrol the island until the player has beaten them all; then the island
/// is taken, and the lair can be turned into a mine.
#pragma once

#include <memory>
#include <vector>

#include "game/world/BuildingObj.h"

namespace engine {
class Text;
}

namespace game {

enum class Event_DataType;
class Monster;
class TimeEvent;
struct MonsterLandData;

class BuildingMonsterbirthHome : public BuildingObj {
public:
    static constexpr char BuildName[] = "Island_EnemyCaveHome";

    void describe(Fields& fields) override;

    /// Puts a new mine in its place.
    void CreateChanger();
    /// Shows the lair for a moment, during which it makes no offer.
    void SetCamera();
    /// Opens or closes the zone in which the conversion is offered.
    void SetBox(bool isActive) { 碰撞盒->set_active(isActive); }

    // Of the mine that it is to become.
    int LV() const;
    void SetLV(int value) const;
    int MinerCount() const;
    int mapPoint_TableMapData_island() const { return TileIsland(); }

    const MonsterLandData* tableData = nullptr;

private:
    void Init() override;
    void on_destroy() override;

    void OfferConversion();
    void WatchIsland();
    void EnterIsland();
    void LeaveIsland();
    void Report(Event_DataType event) const;

    Routine SpawnMonsters();
    std::shared_ptr<Monster> SpawnPatroller(int kind, int level);
    std::vector<Ref<Object>> ShuffledPatrolPoints() const;
    void RemoveMonster(MonsterObj& dead);
    void RefreshData();
    Routine Celebrate();

    void EndFocus();
    void PlaceMine();
    Routine GiveWayToMine();
    /// A mine that `is_new` rises; one that was converted earlier just stands there.
    void HandOverToMine(bool is_new);

    Ref<Object> 出生点;        ///< Where its monsters appear.
    Ref<Object> 碰撞盒;        ///< The zone of the offer.
    Ref<Object> 有怪物;        ///< Shows until the island is taken...
    Ref<Object> 击杀完成;      ///< ...and this from then on.
    Ref<Text> 击杀进度;        ///< How many monsters are left.
    Ref<Object> 触发碰撞;      ///< Holds a zone for each island that has a lair.
    Ref<Object> 当前触发碰撞;  ///< That of this island; its children are the patrol points.

    std::vector<std::shared_ptr<Monster>> monsters;  ///< The living.
    int monsterCout = 0;                             ///< How many the row lists...
    int still_to_come_ = 0;                          ///< ...and how many of those have not appeared yet.
    bool is_cheering_ = false;                       ///< From the victory until its panel takes over.

    Ref<Object> mapItem;               ///< The new mine.
    std::shared_ptr<TimeEvent> Event;  ///< Ends the camera's look at the lair; null while there is none.
};

}  // namespace game
