/*
 * Boots the whole game and works the upgrade panels of the tower and the barracks with simulated
 * touches, comparing their texts, the account and the buildings with the rows of the data tables.
 * A test places its buildings, hands one to the panel with OnBuildingMine, sets the weapon level
 * and the gold, and only then opens the panel and taps. The panels and the account are shared by
 * the whole game, so the values are set again before a panel is reopened.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "game/battle/towers/BuildingBarracks.h"
#include "game/battle/towers/BuildingTower.h"
#include "game/data/DataManager.h"
#include "game/data/battle/BarracksDataManager.h"
#include "game/data/battle/TowerDataManager.h"
#include "game/panels/battle/UIBarracks.h"
#include "game/panels/battle/UITower.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/hud/UIOre.h"
#include "game/ui/screens/UILoading.h"
#include "game/ui/text/LanguagesManager.h"
#include "game/world/map/CreateMap.h"
#include "game/world/map/MapPoint.h"
#include "platform/input.h"
#include "support/game_test.h"

namespace game {
namespace {

/// The running game, at home.
class DefencePanels : public GameTest {
protected:
    // A timeout here is recorded as a failure, but the body of the test still runs.
    DefencePanels() {
        boot();
        EXPECT_TRUE(wait_until([] { return CreateMap::Instance && !UILoading::I().isShow(); }));
    }

    static Account& account() { return *DataManager::mAccount; }

    // The tile is assigned before the first step, so the building has its map point when its first
    // frame runs. Two buildings in one test get different tile names.
    template <class Building>
    Ref<Building> Place(std::string tile) {
        const Ref<Object> made = instantiate(std::string("map/") + Building::BuildName);
        made->set_position({100, 2, 100});
        made->require<Building>()->mapPoint = std::make_shared<MapPoint>(std::move(tile));
        step();
        return made->require<Building>();
    }

    void Open(UIBase& panel) {
        panel.Show();
        wait(0.6f);
    }

    // The layout comes first because the centre of the control is read from it at once. Touch and
    // release get two steps each, so that they fall into different frames.
    void Tap(const UIBase& panel, std::string_view control) {
        lay_out_canvases();
        platform::input::feed::touch(panel.mono()->Find<Rect>(control)->screen_area().center());
        step(2);
        platform::input::feed::release();
        step(2);
    }

    static std::string Figure(const UIBase& panel, int index) {
        return panel.mono()->FindAll<Text>("说明").at(index)->text();
    }
};

// The rows are indexed by level, and a tower starts on row 1.
TEST_F(DefencePanels, PayingBringsEveryTowerUpToTheWeaponsLevelOnce) {
    const auto tower = Place<BuildingTower>("a"), other = Place<BuildingTower>("b");
    const auto& rows = TowerDataManager::Instance().MiningArray;
    UITower& panel = UITower::I();
    panel.OnBuildingMine(tower);
    account().SetWeaponData_LV(5);

    // One coin short of the price, so the tap must leave the tower on row 1.
    account().SetTotalGold(rows[5].Goldlong - 1);
    Open(panel);
    EXPECT_EQ(Figure(panel, 1), UIOre::OnValue(rows[6].hplong));
    EXPECT_EQ(Figure(panel, 2), "Attack " + UIOre::OnValue(rows[5].attlong));
    EXPECT_EQ(Figure(panel, 4), "Level 5");
    Tap(panel, "金币升级");
    EXPECT_EQ(tower->att(), rows[1].attlong);

    // With three prices in hand, two must remain: one payment lifts both towers from level 1 to 5,
    // also the one that the panel was never given.
    account().SetTotalGold(rows[5].Goldlong * 3);
    AdsManager::IsAllowShowInters = true;
    Open(panel);
    Tap(panel, "金币升级");
    EXPECT_EQ(account().TotalGold(), rows[5].Goldlong * 2);
    EXPECT_EQ(tower->att(), rows[5].attlong);
    EXPECT_EQ(other->HP, rows[5].hplong.to_float());
    EXPECT_EQ(account().WeaponData_LV(), 5);
}

TEST_F(DefencePanels, AnAdUpgradesTheBarracksForNothingButNotAtTheLastLevel) {
    const auto barracks = Place<BuildingBarracks>("a");
    const auto& rows = BarracksDataManager::Instance().MiningArray;
    UIBarracks& panel = UIBarracks::I();
    panel.OnBuildingMine(barracks);
    account().SetWeaponData_LV(3);
    account().SetTotalGold(7);
    Open(panel);
    EXPECT_EQ(Figure(panel, 2), "HP " + UIOre::OnValue(rows[3].hplong));
    EXPECT_EQ(Figure(panel, 9), "4");
    Tap(panel, "广告升级");
    // The reward comes some frames after the tap. The test stops here on a timeout, since the last
    // check needs a barracks on row 3.
    ASSERT_TRUE(wait_until([&] { return barracks->hp() == rows[3].hplong; }));
    EXPECT_EQ(account().TotalGold(), 7);

    // The number of rows is also the last level. The gold covers that row, so the button can only
    // be disabled because of the level.
    account().SetWeaponData_LV(rows.size());
    account().SetTotalGold(rows[rows.size()].goldlong);
    Open(panel);
    EXPECT_EQ(panel.mono()->Find<Text>("升级所需要的材料")->text(), LanguagesManager::Name("maxlv2"));
    EXPECT_FALSE(panel.mono()->Find<Button>("金币升级")->interactable());
    EXPECT_EQ(Figure(panel, 9), std::to_string(rows.size()));
    // Calls the reward directly, past the buttons. The barracks stays on row 3, although the
    // weapon level is now the last.
    panel.OnAdRewarded();
    EXPECT_EQ(barracks->hp(), rows[3].hplong);
}

}  // namespace
}  // namespace game
