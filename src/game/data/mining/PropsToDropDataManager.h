/// The props that rocks drop, and which of them lie on the ground now.
#pragma once

#include "game/data/table/TableManager.h"
#include "game/data/table/Weights.h"

namespace game {

namespace PropKind {
inline constexpr int gold_chest = 1;
inline constexpr int super_pickaxe = 2;
inline constexpr int rock_rate = 3;
inline constexpr int rock_refresh = 4;
inline constexpr int gem_chest = 5;
inline constexpr int super_drill = 6;
}  // namespace PropKind

struct PropsToDropData {
    int id = 0;  ///< A `PropKind`.
    int serial = 0;
    std::string name;      ///< Text key.
    std::string describs;  ///< Text key.
    int fall = 0;          ///< Its weight in a draw.
    float attribute1 = 0;  ///< Minutes, for the kinds that last.
    float attribute2 = 0;
    float attribute3 = 0;
    float attribute4 = 0;
    TABLE_COLUMNS(id, serial, name, describs, fall, attribute1, attribute2, attribute3, attribute4)

    int Key() const { return id; }
};

class PropsToDropDataManager : public TableManager<PropsToDropData, PropsToDropDataManager> {
public:
    static constexpr char table[] = "PropsToDrop";

    const RowIndex<int, PropsToDropData> MiningArray = IndexByKey();  ///< By `id`.

    // Not saved.
    int PropsGold = 0;       ///< 1 while a gold chest lies on the ground.
    int PropsDGemstone = 0;  ///< 1 while a gem chest does.
    int 超级稿 = 0;          ///< 1 while a super pickaxe does.
    int 前一个坐标 = 0;      ///< The spot of the last drop, which the next one avoids.

    PropsToDropDataManager();

    int Num_Rand() const;   ///< Draws one of the two chests.
    int Num_RandR() const;  ///< Draws a chest or the super pickaxe.

    const PropsToDropData& OnShowattribute(int id) const { return MiningArray[id]; }
    float Onattribute1(int id) const { return MiningArray[id].attribute1; }
    std::string OnName(int id) const;
    /// The translated description, with its numbers filled in and coloured.
    std::string OnDescribe(int id) const;

    void 金币宝箱刷新() { PropsGold = 0; }       ///< Lets the next gold chest drop.
    void 砖石宝箱刷新() { PropsDGemstone = 0; }  ///< Lets the next gem chest drop.

    static int flushNumtime();  ///< Gem chests that vanished unclaimed.
    static void SetFlushNumtime(int count);
    static int goldCointime();  ///< Gold chests that vanished unclaimed.
    static void SetGoldCointime(int count);

private:
    Weights weightDict, weightDictR;
};

}  // namespace game
