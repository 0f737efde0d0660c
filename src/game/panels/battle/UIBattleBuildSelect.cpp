/*
 * Turns a press on one of two buttons into a building on the chosen plot. Both buttons lead to
 * `Build`, which hands the name and plot to `BattleManger`, removes the plot and closes the panel.
 */
#include "game/panels/battle/UIBattleBuildSelect.h"

#include "engine/canvas/text.h"
#include "game/battle/flow/BattleManger.h"
#include "game/battle/towers/BuildingBarracks.h"
#include "game/battle/towers/BuildingTower.h"
#include "game/data/DataManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/ui/text/LanguagesManager.h"

namespace game {
namespace {

constexpr int price_label_row = 1;  // Of the "Global" table.

/// Defences have the level of the player's weapon.
std::string WithLevel(std::string_view name_key) {
    // At weapon level 7 this gives the translated name, then the "lv" label and 7 in their own
    // colour.
    return fmt::format("{} <color=#FFFD5B>{} {}</color>", LanguagesManager::Name(name_key),
                       LanguagesManager::Name("lv"), DataManager::mAccount->WeaponData_LV());
}

}  // namespace

void UIBattleBuildSelect::Show() {
    LoadPrefab("UI/UIBattleBuildSelect", UILayer::Canvas2DBase);
    BindButton("塔楼按钮", [this] { Build(BuildingTower::BuildName); });
    BindButton("兵营按钮", [this] { Build(BuildingBarracks::BuildName); });
    BindButton("关闭", [this] { Hide(); });
    UIBaseAniDestory::Show();

    const std::vector<Ref<Text>> Lv = _mono->FindAll<Text>("炮塔");
    const std::string price = GlobalDataManager::Instance().GetValue(price_label_row);
    // The texts are found in prefab order: name and price of the tower, then name and price of the
    // barracks. Both prices are the same string.
    Lv.at(0)->set_text(WithLevel("turret"));
    Lv.at(1)->set_text(price);
    Lv.at(2)->set_text(WithLevel("barracks"));
    Lv.at(3)->set_text(price);
}

void UIBattleBuildSelect::Build(const char* name) {
    // Emptying the handle makes a second press harmless: it finds no plot, builds nothing and only
    // hides the panel.
    if (const Ref<Object> plot = std::exchange(battleUnlockObj, nullptr)) {
        BattleManger::Instance->CreateBuild(name, plot);
        // Comes after `CreateBuild`, which is still given the plot.
        plot->destroy();
    }
    Hide();
}

}  // namespace game
