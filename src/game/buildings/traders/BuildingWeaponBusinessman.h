/// The caged merchant of a monster island. Once the island is taken the cage can be broken, and he sells one weapon.
#pragma once

#include <string_view>

#include "game/world/BuildingObj.h"

namespace game {

struct MonsterLandData;
struct WeaponBusinessmanData;

class BuildingWeaponBusinessman : public BuildingObj {
public:
    static constexpr char BuildName[] = "weaponBusinessman";

    void describe(Fields& fields) override;

    /// Says the text of that key.
    void Show(std::string_view key);
    void Hide();
    /// Says the line that fits.
    void ShowDiag();
    void 购买成功();  ///< His weapon has been bought.
    int Island() const { return TileIsland(); }

    /// Counts the blows on the cage.
    void on_trigger_enter(Collider& other) override;

private:
    static constexpr int cage_hits = 5;

    void Init() override;
    void LeaveOnceOutOfView();
    void DisplayWeapon();
    /// Shows the cage's bar while it can be broken.
    void Refresh();
    void 被打调用();  ///< Takes one blow.
    void 消失牢笼();  ///< Frees him.
    void EnterSalesZone();
    void LeaveSalesZone();

    Ref<Object> 碰撞;          ///< The sales zone.
    Ref<Object> 滑动条;        ///< Holds the cage's bar.
    Ref<Object> 打击特效;      ///< The effect of a blow.
    Ref<Object> 武器节点;      ///< Holds the weapon on display.
    Ref<Object> 牢笼;          ///< The cage.
    Ref<Object> 对话框碰撞;    ///< The zone in which he talks.
    Ref<Object> 对话框父节点;  ///< Where his speech bubble ends.
    Ref<Object> playerModel;   ///< His figure.

    const MonsterLandData* tableData = nullptr;
    const WeaponBusinessmanData* weaponBusinessmanData = nullptr;
    int hurtCount = cage_hits;  ///< Blows left.
    bool isVibrate = false;     ///< A blow has just landed, so the next does not count yet.
};

}  // namespace game
