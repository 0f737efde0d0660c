/*
 * Plays through the life of rocks: being struck, paying out, rising again, turning golden and
 * dropping props. Each test raises its own rocks on the fixture's island, strikes them through
 * `OnRto` and lets simulated time pass, so the waits are part of what is checked. Prop tests call
 * `RockProps` directly, where a gift is chosen, then taken or left, and that outcome decides the
 * next choice. Tests of rare rocks and ore bursts also follow the money, which must be credited
 * once however its pieces end.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/scene/messages.h"
#include "game/buildings/home/BuildingHome.h"
#include "game/core/Const.h"
#include "game/core/input/InputManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/Saved.h"
#include "game/data/mining/MiningDataManager.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/data/mining/RareRockDataManager.h"
#include "game/data/world/MainCityDataManager.h"
#include "game/mining/backpack/GameInTheOre.h"
#include "game/mining/drops/GoldMove.h"
#include "game/mining/drops/ObjPool.h"
#include "game/mining/rocks/BuildingRareRock.h"
#include "game/mining/rocks/RoadTidalWave.h"
#include "game/mining/rocks/RockProps.h"
#include "game/mining/rocks/RockToMove.h"
#include "game/mining/rocks/Rocks.h"
#include "game/panels/props/UIProp.h"
#include "game/panels/props/UITidalWave.h"
#include "quarry.h"

using testing::ElementsAre;

namespace {

const MiningData& FirstGrade() {
    return MiningDataManager::Instance().MiningArray[1];
}

// Chunk value times chunks per pile times the five piles of a slot's rock. The chunk value is read
// at the time of the call.
Amount OreOfOneRock() {
    return Rocks::BaseChunkValue() * FirstGrade().DropModel * 5;
}

/// Has the house give a rare rock, which then rises.
void HouseWithARareRock() {
    // Stops at the first house level that grants a rare rock, so the test does not depend on which
    // level that is.
    for (int level = 1; MainCityDataManager::Instance().RareRock() == 0; ++level) {
        MainCityDataManager::SetMainCityData_LV(level);
    }
    messages::send("Home_Rock");
}

/// Each is taken before the next drops.
std::vector<int> FirstFiveDrops() {
    PropsToDropDataManager& props = PropsToDropDataManager::Instance();
    std::vector<int> kinds;
    for (int i = 0; i < 5; ++i) {
        const RockProps::Choice choice = RockProps::Choose(0, false).value();
        // The next gift is held back until this one is taken, so without this call the sequence
        // would stall.
        if (choice.is_first) RockProps::GiftTaken(choice.kind);
        kinds.push_back(choice.kind);
        // Clears the chests counted as lying about, which would otherwise keep their kinds from
        // being chosen again.
        props.PropsGold = props.PropsDGemstone = 0;
    }
    return kinds;
}

}  // namespace

TEST_F(Quarry, ARockTakesOneHitAtATime) {
    const auto rock = RaiseRock();
    rock->OnRto(0, *Player::Instance);
    // Comes in the same instant as the first hit, so it is ignored even though it is aimed at
    // another pile.
    rock->OnRto(1, *Player::Instance);
    EXPECT_EQ(rock->Rock_num, 1);
    wait(0.25f);
    rock->OnRto(0, *Player::Instance);
    EXPECT_EQ(rock->Rock_num, 1) << "that pile is gone";
}

TEST_F(Quarry, AMinedRockPaysAndRisesAgainSoonerUnderTheRefreshProp) {
    const auto rock = RaiseRock();
    const Amount before = account().TotalOre();
    const auto wait_seconds = static_cast<float>(FirstGrade().RebirthTime);
    MineOut(rock);
    // `MineOut` itself runs 0.85 s past the last hit, so this ends about 0.65 s before the rock is
    // due. The later wait of 2.1 s ends 1.45 s after that moment, enough for the rise of 1.1 s.
    wait(wait_seconds - 1.5f);
    EXPECT_EQ(account().TotalOre() - before, OreOfOneRock());
    EXPECT_FALSE(rock->Rock_bool);
    wait(1 + rise_seconds);
    ASSERT_TRUE(rock->Rock_bool);

    // Taken before either prop is running. The first mining paid one share and the second, at the
    // double rate, pays two, hence the 3 at the end.
    const Amount plain = OreOfOneRock();
    GameTimePet::Instance->SetRockflush(PropKind::rock_refresh);
    TimeManagement::Instance->SetRockTime(PropKind::rock_rate);
    MineOut(rock);
    // Half the usual wait has to be enough for both the return and the rise.
    wait(wait_seconds / 2);
    EXPECT_TRUE(rock->Rock_bool);
    EXPECT_EQ(account().TotalOre() - before, plain * 3);
}

TEST_F(Quarry, OneRockAtATimeTurnsGolden) {
    const auto first = RaiseRock(), second = RaiseRock({2.9f, 2, 0});
    // Asks for a golden rock. The first rock mined out takes it, and the second must go through
    // its ordinary wait.
    TimeManagement::Instance->稀有金色矿石 = true;
    MineOut(first);
    MineOut(second);
    wait(3);
    EXPECT_TRUE(first->IsGolden() && first->Rock_bool) << "it skips its wait";
    EXPECT_FALSE(second->IsGolden());

    // Lets the golden spell run out and the next one come due, with up to 200 s for it. The first
    // rock is plain again by then, and the turn goes to the second.
    ASSERT_TRUE(wait_until([] { return TimeManagement::Instance->OralieTimeRarc(); }, 200));
    MineOut(second);
    wait(4);
    ASSERT_TRUE(second->IsGolden());
    EXPECT_FALSE(first->IsGolden());

    const Amount before = account().TotalOre();
    MineOut(second);
    wait(12);
    // A golden rock pays more than an ordinary one and is plain again once mined.
    EXPECT_GT(account().TotalOre() - before, OreOfOneRock());
    EXPECT_FALSE(second->IsGolden());
}

TEST_F(Quarry, ASlotKeepsOneStandingRockThroughItsRerolls) {
    const auto slot = Place<BuildingRockParent>("map/rock_slot", {0, 2, 9}, 4);
    const auto fixed = Place<BuildingRockParent>("map/rock_slot", {9, 2, 0});
    // Set before the first step, so the slot already has its fixed grade when it picks a rock.
    fixed->inherent_Level = 3;
    step();
    MainCityDataManager::SetMainCityData_LV(6);
    for (int i = 0; i < 30; ++i) {
        messages::send(i % 2 ? "Home_Rock" : "Rock_And");
        // The gap grows from 0 to 29 frames, so rerolls arrive back to back, in the middle of a
        // rise and after longer pauses.
        step(i);
    }
    wait(rise_seconds);

    // Searches everything under the slot, since replaced rocks stay there. Only the one the slot
    // points to may be standing.
    const auto rocks = slot->object().get_all_in_children<BuildingRock>(Search::all);
    EXPECT_GT(rocks.size(), 1u);
    for (const auto& rock : rocks) EXPECT_EQ(rock->Rock_bool, rock == slot->buildingRock);
    EXPECT_EQ(slot->buildingRock->Rock_count, 5);
    EXPECT_EQ(slot->buildingRock->landId, 4);
    // The same messages reached this slot, and its fixed grade held.
    EXPECT_EQ(fixed->buildingRock->LV, 3);
}

TEST_F(Quarry, TheFirstPropsComeInOrder) {
    // In order: super pickaxe, gold chest, gem chest, double rate, rock refresh.
    EXPECT_THAT(FirstFiveDrops(), ElementsAre(2, 1, 5, 3, 4));

    PropsToDropDataManager& props = PropsToDropDataManager::Instance();
    props.PropsGold = props.PropsDGemstone = 1;
    // Both chests count as lying about, which leaves the pickaxe. Choosing it counts one of those
    // too, so the second call finds nothing to offer.
    EXPECT_EQ(RockProps::Choose(0, false)->kind, PropKind::super_pickaxe);
    EXPECT_FALSE(RockProps::Choose(0, false)) << "one of each lies about";
}

// A gift counts as given when it is taken from its pop-up, so a quit or a kill at the pop-up does not lose it.
TEST_F(Quarry, AGiftLeftOnItsPopUpComesAgainAfterARestartAndATakenOneDoesNot) {
    const auto next = [] {
        PropsToDropDataManager& props = PropsToDropDataManager::Instance();
        // Clears the props counted as lying about, so that only the state of the gifts decides the
        // choice.
        props.PropsGold = props.PropsDGemstone = props.超级稿 = 0;
        return RockProps::Choose(0, false).value();
    };
    // Hands the gift straight to the panel, as if the player had reached it, and makes sure the
    // pop-up is open.
    const auto pop_up = [this](int kind) {
        const Vec3 far_off{30, 2, 0};
        const auto gift = ObjPool::Instance().OnAnd(far_off, kind)->add<PropsToDropMove>();
        gift->onStart(kind, far_off, far_off, true);
        UIProp::I().OnUpdatedParameter(gift);
        step();
        EXPECT_TRUE(UIProp::I().mono()->FindGameObject("弹窗界面")->is_active());
    };

    ASSERT_TRUE(next().is_first);
    pop_up(PropKind::super_pickaxe);
    // This click is what takes the gift. Without it the pickaxe would still be out and the order
    // could not move on.
    UIProp::I().mono()->Find<Button>("获得")->click();
    EXPECT_EQ(next().kind, PropKind::gold_chest);
    EXPECT_EQ(next().kind, PropKind::gem_chest);
    const RockProps::Choice doubled = next();
    ASSERT_EQ(doubled.kind, PropKind::rock_rate);
    ASSERT_TRUE(doubled.is_first);
    pop_up(PropKind::rock_rate);
    EXPECT_FALSE(next().is_first) << "the next gift waits for this one to be taken";

    // The double rate is still on its pop-up at this point, so it has been offered but never saved
    // as taken.
    quit_and_reopen();
    DataManager::InitAllData();
    const RockProps::Choice again = next();
    EXPECT_EQ(again.kind, PropKind::rock_rate) << "the super pickaxe was taken";
    EXPECT_TRUE(again.is_first);
}

// A gift that goes untaken is offered again in the same run.
TEST_F(Quarry, AGiftThatGoesUntakenIsOfferedAgainInTheSameRun) {
    const auto next = [] {
        PropsToDropDataManager& props = PropsToDropDataManager::Instance();
        props.PropsGold = props.PropsDGemstone = props.超级稿 = 0;
        return RockProps::Choose(0, false);
    };
    // Two ways for a gift to end without being taken. In both, the game itself has to give it
    // back, since the test calls nothing for it before the next choice.
    const std::pair<const char*, void (*)(const Ref<PropsToDropMove>&)> endings[] = {
        {"its pickup goes with its world", [](const Ref<PropsToDropMove>& gift) { gift->object().destroy_now(); }},
        {"its pop-up closes as a world begins",
         [](const Ref<PropsToDropMove>& gift) {
             gift->OnsetAni();  // As when it reaches the player.
             UIProp::I().OnUpdatedParameter(gift);
             UIProp::I().初始化();
         }},
    };
    for (const auto& [ending, end] : endings) {
        const std::optional<RockProps::Choice> gift = next();
        ASSERT_TRUE(gift && gift->is_first && gift->kind == PropKind::super_pickaxe) << ending;
        const Vec3 far_off{30, 2, 0};
        const auto pickup = ObjPool::Instance().OnAnd(far_off, gift->kind)->add<PropsToDropMove>();
        pickup->onStart(gift->kind, far_off, far_off, true);
        end(pickup);
        step();
        const std::optional<RockProps::Choice> again = next();
        EXPECT_TRUE(again && again->is_first && again->kind == PropKind::super_pickaxe) << ending;
        // The choice above marked the gift as out again with no pickup to go with it, so it is
        // handed back before the next ending.
        RockProps::GiftLeft(PropKind::super_pickaxe);
    }
    // Two offers per ending, and still none was counted as taken.
    EXPECT_EQ(account().mAndaxe(), 0);
}

// The rock refresh's gift ends the closer spacing of the first props when it drops, as it did when it counted as given
// then: the count that follows it is the usual one. One that goes untaken is offered again at the closer spacing.
TEST_F(Quarry, TheDigCountAfterTheRefreshsGiftIsTheUsualOneUnlessItGoesUntaken) {
    // Marks the four earlier gifts as given, so the rock refresh is the next one due.
    for (const char* step : {"mAndaxe", "mAndaxegold", "mAndaxediem", "mAndaxe2"}) SavedInt(step).Set(1);
    const auto house = Place<BuildingHome>("map/house", {-12, 2, -12});
    step(2);
    ASSERT_EQ(house, BuildingHome::Instance);
    // The count is drawn from a range that includes its lower bound and excludes its upper one.
    const auto usual = [&house] {
        return house->excavate >= Global::Int("excavaterock") && house->excavate < Global::Int("excavatemaxrock");
    };
    const auto closer = [&house] {
        return house->excavate >= Global::Int("excavaterock1") && house->excavate < Global::Int("excavatemaxrock1");
    };
    ASSERT_TRUE(closer()) << house->excavate;

    // One dig is left before a drop, so mining a whole rock is sure to bring it.
    house->excavate = 1;
    MineOut(RaiseRock());
    EXPECT_TRUE(account().giftsOut.contains(PropKind::rock_refresh)) << "the refresh's gift dropped";
    EXPECT_TRUE(usual()) << house->excavate;

    // Giving the gift back does not change the current count. `OnAnd` draws a new one, and the
    // spacing then depends on whether the gift is still due.
    RockProps::GiftLeft(PropKind::rock_refresh);
    house->OnAnd();
    EXPECT_TRUE(closer()) << "untaken, it comes again soon: " << house->excavate;
    // Once the gift is taken, new counts stay at the usual spacing.
    RockProps::GiftTaken(PropKind::rock_refresh);
    house->OnAnd();
    EXPECT_TRUE(usual()) << house->excavate;
}

TEST_F(Quarry, OneCohortGetsThePowerUpsFirst) {
    SavedText("OtherChannel").Set(Const::prop);
    // Here the pickaxe, double rate and rock refresh all come before the gem and gold chests.
    EXPECT_THAT(FirstFiveDrops(), ElementsAre(2, 3, 4, 5, 1));
}

TEST_F(Quarry, ABattleDropsPickaxesAndBlocksNoChest) {
    // Nothing is cleared between the calls, so in a battle a pickaxe lying about does not hold
    // back the next one. The chest counters stay at 0, leaving both chests available afterwards.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RockProps::Choose(0, true)->kind, PropKind::super_pickaxe);
    EXPECT_EQ(PropsToDropDataManager::Instance().PropsGold + PropsToDropDataManager::Instance().PropsDGemstone, 0);
}

TEST_F(Quarry, TheQuakeWaveBreaksTheRocksOfItsIslandOnly) {
    // The rock on island 2 is nearer to the middle than the far one on island 1, so the island has
    // to decide, not the distance.
    const auto near = RaiseRock(), far = RaiseRock({15, 2, 0}), abroad = RaiseRock({-9, 2, 0}, 2);
    const Ref<Object> wave = instantiate("map/quake_wave");
    step();
    const Amount before = account().TotalOre();
    UITidalWave::I().Show();
    UITidalWave::I().Hideti();
    wait(2.9f);
    // Comes while the wave is still running. Input stays off and only two rocks are paid for
    // below, so this call neither cuts the wave short nor starts another.
    UITidalWave::I().Hideti();
    EXPECT_FALSE(InputManager::Instance().isInputEnable);
    EXPECT_FALSE(near->Rock_bool || far->Rock_bool);
    EXPECT_EQ(abroad->Rock_num, 0);

    wait(2);
    EXPECT_TRUE(InputManager::Instance().isInputEnable);
    EXPECT_FALSE(RoadTidalWave::是否发动 || wave->is_active());
    EXPECT_EQ(account().TotalOre() - before, OreOfOneRock() * 2);
}

TEST_F(Quarry, TheRareRockWaitsOnWhileTheGameIsClosed) {
    auto rare = Place<BuildingRareRock>("map/rare_rock", {0, 2, 2.8f});
    step();
    EXPECT_FALSE(rare->Rock_bool) << "there is no house yet";
    HouseWithARareRock();
    wait(rise_seconds);
    const RareRockData& row = RareRockDataManager::Instance().MiningArray[rare->LV()];
    for (int hit = 0; hit < row.count; ++hit) {
        // The rock must stand until its last hit, so this is checked before each one.
        ASSERT_TRUE(rare->Rock_bool);
        rare->OnRto(0);
        wait(0.25f);
    }
    wait(30);

    rare->object().destroy_now();
    // Together with the 30.25 s already waited, this leaves 9.75 s to go. After 8 s the rock is
    // still down; after 4 more it is 2.25 s past due, and its rise takes 1.1 s.
    away(row.RebirthTime - 40);
    rare = Place<BuildingRareRock>("map/rare_rock");
    wait(8);
    EXPECT_FALSE(rare->Rock_bool);
    wait(4);
    EXPECT_TRUE(rare->Rock_bool);
}

// So that neither a kill nor a quit before they land loses them: the next run's HUD pays what is owed.
TEST_F(Quarry, TheRareRocksPiecesAreOwedFromTheBreakingHitAndEachSettlesItsShareOnce) {
    const SavedAmount gold_owed("GoldInFlight"), gems_owed("GemstoneInFlight");
    const Ref<Object> body = Player::Instance->gameObj;
    // Almost 15 units from the rock, so no piece is collected before the test wants it.
    body->set_position({0, 2, -12});
    const auto rare = Place<BuildingRareRock>("map/rare_rock", {0, 2, 2.8f});
    HouseWithARareRock();
    wait(rise_seconds);
    const RareRockData& row = RareRockDataManager::Instance().MiningArray[rare->LV()];
    const Amount coin = Rocks::BaseChunkValue(), first_gems = 2;
    // Strikes all but the last hit. Nothing may be owed until the rock breaks.
    for (int hit = 1; hit < row.count; ++hit) {
        rare->OnRto(0);
        wait(0.25f);
    }
    EXPECT_FALSE(gold_owed.Exists());
    rare->OnRto(0);
    const Amount gold = account().TotalGold();  // The starting money came with the HUD.
    // Read straight after the breaking hit, before any time passes, so the debt is saved ahead of
    // the pieces' flight.
    EXPECT_EQ(gold_owed.Get(), coin * row.gold);
    EXPECT_EQ(gems_owed.Get(), first_gems);

    wait(2);
    const std::vector<Ref<GoldMove>> pieces = find_all<GoldMove>();
    ASSERT_EQ(std::ssize(pieces), row.gold + first_gems) << "they lie out of the player's reach";
    // Gold and gems share one component, so they are told apart by the prefab name that their own
    // names begin with.
    const std::string gem_name = GameInTheOre::Instance->Prefab_diamond1->name();
    const auto is_gem = [&](const Ref<GoldMove>& piece) { return piece->object().name().starts_with(gem_name); };
    (*std::ranges::find_if(pieces, is_gem))->object().destroy_now();
    (*std::ranges::find_if_not(pieces, is_gem))->object().destroy_now();
    // Destroying a piece pays its share and takes the same amount off the debt, so the total and
    // the debt together stay constant.
    EXPECT_EQ(account().TotalGold(), gold + coin);
    EXPECT_EQ(account().TotalGemstone(), 1);
    EXPECT_EQ(gold_owed.Get(), coin * (row.gold - 1));
    EXPECT_EQ(gems_owed.Get(), first_gems - 1);

    // Collects the pieces that are left. The totals match the full reward, so the two settled
    // early were not paid again, and the saved debts are removed instead of staying at 0.
    body->set_position(rare->object().position());
    wait(3);
    EXPECT_EQ(account().TotalGold(), gold + coin * row.gold);
    EXPECT_EQ(account().TotalGemstone(), first_gems);
    EXPECT_FALSE(gold_owed.Exists());
    EXPECT_FALSE(gems_owed.Exists());
}

TEST_F(Quarry, ABurstOfOreIsCreditedOnceEvenWhenItsTargetIsGone) {
    const Amount before = account().TotalOre();
    const Ref<Object> target = Object::create("Mine");
    // The 500 belongs to the whole burst, not to each piece. Every other piece starts without a
    // target, and the rest lose theirs in flight.
    for (int i = 0; i < RockToMove::burst_size; ++i) {
        ObjPool::Instance().Get({})->add<RockToMove>()->onStart(500, i, {5, 2, 5}, {4, 2, 4}, {3, 2, 4},
                                                                i % 2 ? target : nullptr);
    }
    target->destroy();
    wait(3);
    EXPECT_EQ(account().TotalOre() - before, 500);
    // A pooled object that kept the component would bring the old flight along when it is used
    // again.
    EXPECT_FALSE(ObjPool::Instance().Get({})->get<RockToMove>()) << "the pieces go back without their flight";
}

TEST_F(Quarry, ARockThatIsStruckWhileItRisesEndsUpEitherWholeOrGone) {
    account().SetWeaponData_LV(3);
    const auto rock = RaiseRock();
    const auto strike = [&](int pile) {
        rock->OnRto(pile, *Player::Instance);
        wait(0.25f);
    };
    // Three hits before the reset and one during the rise make four of five piles, so the rock has
    // to end up whole.
    for (int pile = 0; pile < 3; ++pile) strike(pile);
    rock->On_On_Reset_Rock();
    strike(3);
    wait(rise_seconds);
    EXPECT_TRUE(rock->Rock_bool) << "miners and the guide may choose it again";

    // This time the hit during the rise takes the fifth pile, so the rock has to end up gone.
    for (int pile = 0; pile < 4; ++pile) strike(pile);
    rock->On_On_Reset_Rock();
    strike(4);
    wait(rise_seconds);
    ASSERT_TRUE(rock->当前矿石结束);
    // The rise was still running when the rock was finished, and it must not bring the empty model
    // back to full size.
    EXPECT_EQ(rock->object().at("Model")->local_scale(), Vec3(0));
}
