/*
 * Checks how ore leaves the backpack and how drops reach the player. Pours go to a bin whose
 * registered route records the size of each batch, and the tests compare those batches, the
 * account and the visible blocks. The drop tests build on the same fixture with the player already
 * spawned, place objects out of reach, and let time, movement or a message bring them in.
 */
#include <numeric>

#include "engine/scene/messages.h"
#include "game/data/Saved.h"
#include "game/data/equipment/WeaponLevel1DataManger.h"
#include "game/data/mining/MiningMachineDataManager.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/mining/drops/DropMove.h"
#include "game/mining/drops/Drop_the_mobile.h"
#include "game/mining/drops/GoldEffectManager.h"
#include "game/mining/drops/GoldMove.h"
#include "game/mining/drops/ObjPool.h"
#include "game/mining/drops/PropsToDropMove.h"
#include "yard.h"

namespace game {
namespace {

std::vector<int> batches;
// The route is found by its name, "bin", which Pour passes along with the bin object. Its callback
// captures nothing and writes to the list above.
const GameInTheOre::Route route{"bin", [](Amount ore) { batches.push_back(ore.to_int()); }};

class Backpack : public Yard {
protected:
    void Pour(Amount ore) {
        // The list outlives a pour, so it is emptied before the next one.
        batches.clear();
        backpack().OnPutInto(ore, bin, "bin", false);
    }

    static int BlocksShown() {
        return std::ranges::count_if(backpack().stacks.Rock_Backpack, [](const auto& b) { return b->is_active(); });
    }

    const Ref<Object> bin = make(R"(return object "Bin" { position = {3, 0, 0} })");
};

TEST_F(Backpack, BatchesGrowWithTheSizeOfThePour) {
    Spawn();
    // The totals are 19, 20, 999 and 1000, on both sides of each change of pattern. Below 20 the
    // ore goes by ones; from 20 the batches count up from 2 and, after 6, go by hundreds; at 1000
    // they double from 4. The last batch is whatever remains: 999 - 920 = 79 and 1000 - 508 = 492.
    const std::vector<int> pours[] = {
        std::vector(19, 1),
        {2, 3, 4, 5, 6},
        {2, 3, 4, 5, 6, 100, 100, 100, 100, 100, 100, 100, 100, 100, 79},
        {4, 8, 16, 32, 64, 128, 256, 492},
    };
    for (const auto& expected : pours) {
        // Ore that came without blocks, as a reward does.
        const int ore = std::reduce(expected.begin(), expected.end());
        account().SetTotalOre(ore);
        Pour(ore);
        // Three seconds are enough for every size, since larger pours use larger batches.
        wait(3);
        EXPECT_EQ(batches, expected);
        EXPECT_EQ(account().TotalOre(), 0);
        EXPECT_EQ(BlocksShown(), 0);
    }
}

TEST_F(Backpack, APourEndsOneBatchAfterLeavingAndWithItsBuilding) {
    account().SetTotalOre(10);
    Spawn();
    Pour(10);
    wait(0.25f);
    backpack().Off_Architecture();
    wait(1);
    // Ten goes by ones, so 7 left means three batches, the last of them after the player had left.
    EXPECT_EQ(account().TotalOre(), 7);

    Pour(7);
    wait(0.15f);
    bin->destroy();
    wait(1);
    // With the bin gone the pour stops after a single batch, and the other 6 stay in the account.
    EXPECT_EQ(account().TotalOre(), 6);
}

TEST_F(Backpack, BlocksFollowTheOreAndTheWeaponLevel) {
    // The saved block count of 30 is more than the ore can fill, so 12 blocks are shown. Both
    // values must be stored before Spawn.
    SavedAmount("Rock_Backpack_num").Set(30);
    account().SetTotalOre(12);
    Spawn();
    EXPECT_EQ(BlocksShown(), 12);

    account().SetTotalOre(50'000);
    backpack().OnTotalOre_Num(50);
    // 42 blocks are the limit at the first weapon level, however much ore there is. The second
    // level adds 6.
    EXPECT_EQ(BlocksShown(), 42);
    account().SetWeaponData_LV(2);
    // Announces the new level, which the next call then takes into account.
    WeaponLevel1DataManger::Instance().武器升级啦 = true;
    backpack().OnTotalOre_Num(50);
    EXPECT_EQ(BlocksShown(), 48);

    // 50,000 - 49,001 leaves 999 ore, which still shows one block.
    UIOre::I().OnFlushRock(-49'001);
    EXPECT_EQ(BlocksShown(), 1);

    // A forged weapon may be picked up long after the smith has announced it. The next scene catches up.
    account().SetWeaponData_LV(10);
    // Switching the player off and on stands for the next scene: the size is worked out again from
    // the saved level, with no announcement.
    player().gameObj->set_active(false);
    player().gameObj->set_active(true);
    EXPECT_EQ(backpack().stacks.Size(), 42 + 6 * WeaponLevel1DataManger::Instance().Onknapsack(10));
}

class Drops : public Backpack {
protected:
    // Tests of this fixture must not call Spawn again.
    Drops() { Spawn(); }

    // Takes a chest from the pool, gives it its mover and starts it where it stands, 12 away from
    // the player.
    static Ref<PropsToDropMove> DropProp(int kind) {
        const auto prop = ObjPool::Instance().OnAnd(far, kind)->add<PropsToDropMove>();
        prop->onStart(kind, far, far, false);
        return prop;
    }

    static inline const Vec3 far{12, 0, 0};
};

TEST_F(Drops, AChunkWaitsForThePlayerAndPaysOnceEachTimeThatItIsUsed) {
    // More than a 32-bit integer can hold, so a narrowing on the way to the account would show.
    const Amount value = 5'000'000'000;
    for (int use = 1; use <= 2; ++use) {
        // Back at the origin the player is 12 away, too far to collect the chunk. Later it moves
        // to within 4.
        player().modelObj->set_position(Vec3(0));
        const Ref<Object> chunk = ObjPool::Instance().Get(far + axis::up);
        chunk->require<Drop_the_mobile>()->OnRockStart(5, 8, value, far, false, false, false, {}, 0);
        wait(2);
        EXPECT_EQ(chunk->position(), far);
        player().modelObj->set_position(far - 4.0f * axis::right);
        wait(2);
        EXPECT_EQ(account().TotalOre(), value * use);
        // One block per chunk, whatever the chunk is worth.
        EXPECT_EQ(BlocksShown(), use);
        EXPECT_FALSE(chunk->is_active());
    }
}

TEST_F(Drops, AVictoryCallsInCoinsAndBottles) {
    // Leaves 50 of 150 hit points, so there is room for the bottle to heal.
    player().Hurt(100, AttackType::敌人);
    ObjPool& pool = ObjPool::Instance();
    pool.Get_gold(far)->add<GoldMove>()->onStart(7, far, far, true, true, 4, false, GoldMove::coin);
    pool.Get_Hp(far)->add<GoldMove>()->onStart(7, far, far, true, true, 4, false, GoldMove::bottle);
    // Three seconds without a victory bring nothing in, so the message must be what calls the
    // drops.
    wait(3);
    EXPECT_EQ(account().TotalGold(), 0);
    messages::send("BattleWin");
    wait(3);
    EXPECT_EQ(account().TotalGold(), 7);
    EXPECT_EQ(player().Attr().CurrentHP, 50 + 37);
    // A coin back in the pool must have lost its mover, or its next user would start with an old
    // one attached.
    EXPECT_FALSE(pool.Get_gold(far)->get<GoldMove>());
}

// The ore for a shop coin is gone as it sets off, so its gold is saved as owed until it lands.
TEST_F(Drops, AShopCoinIsOwedFromItsLaunchUntilItLands) {
    const SavedAmount owed("GoldInFlight");
    backpack().On_Gold_Time(9, bin, bin);
    // Five frames on, the coin is still flying: nothing is paid, and all 9 are owed.
    step(5);
    EXPECT_EQ(account().TotalGold(), 0);
    EXPECT_EQ(owed.Get(), 9);
    wait(2);
    EXPECT_EQ(account().TotalGold(), 9);
    // The record is removed, not set to zero.
    EXPECT_FALSE(owed.Exists());
    backpack().On_Gold_Time(9, bin, bin);
    quit_and_reopen();  // The HUD of the next run pays what is owed.
    EXPECT_EQ(account().TotalGold(), 9);
    // The first 9 are saved as gold and the second 9 as owed. Neither is lost or counted twice.
    EXPECT_EQ(owed.Get(), 9);
}

TEST_F(Drops, ABurstOfCoinsPaysOnceWhenItsLastCoinLands) {
    const Ref<Object> button = make(R"(return object "Button" {
      object "Middle" {},
      GoldEffectManager { mCoinPrefab = { "map/Cannonball" }, btnClick = ref "Middle" },
    })");
    MiningMachineDataManager::SetMiningMachineData_LV(true);  // A chest is worth a share of its output.
    GoldEffectManager::Instance->BtnPlay(button, true);
    wait(1);
    EXPECT_EQ(account().TotalGold(), 0);
    // The last coin lands between 1 and 1.3 s after the tap. The payment must come in one piece,
    // so the total may not change in the second that follows.
    wait(0.3f);
    const Amount paid = account().TotalGold();
    EXPECT_GT(paid, 0);
    wait(1);
    EXPECT_EQ(account().TotalGold(), paid);
}

TEST_F(Drops, AChestFreesItsMarkWhenItExpiresOrGoesWithItsScene) {
    PropsToDropDataManager& props = PropsToDropDataManager::Instance();
    // Marks both kinds as being out, as they are while their chests lie on the ground.
    props.PropsGold = props.PropsDGemstone = 1;
    DropProp(PropKind::gem_chest);
    const auto gold = DropProp(PropKind::gold_chest);
    wait(30);
    // Stands for the end of the scene: the gold mark is freed at once, while the other chest is
    // still waiting.
    gold->object().destroy_now();
    EXPECT_EQ(props.PropsGold, 0);
    EXPECT_EQ(props.PropsDGemstone, 1);
    // The gem chest expires by itself between 30 and 32 s.
    wait(2);
    EXPECT_EQ(props.PropsDGemstone, 0);
    EXPECT_EQ(props.flushNumtime(), 1);
    EXPECT_EQ(props.goldCointime(), 0);
}

TEST_F(Drops, AForgedWeaponComesByItselfAndIsPickedUpOnce) {
    int pickups = 0;
    instantiate("props/forged_weapon")->add<DropMove>()->onStart(Vec3(0), far, no_owner, [&] { ++pickups; });
    // The player stands still throughout, so after more than 10 s the weapon has to come to it.
    wait(10.5f);
    EXPECT_EQ(pickups, 0);
    wait(3);
    EXPECT_EQ(pickups, 1);
}

}  // namespace
}  // namespace game
