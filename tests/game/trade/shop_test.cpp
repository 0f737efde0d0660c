/*
 * Trades ore for gold at the shop, by plain exchange, by an ad's better rate and by haggling. Each
 * visit sets the purse and walks into the shop's zone, which opens the panel when the ore suffices
 * for a batch. Ore leaves in steps while gold is paid later, so the tests wait before they read
 * the gold.
 */
#include "game/core/input/InputManager.h"
#include "game/data/features/ShopDataManager.h"
#include "game/panels/shop/UIShop.h"
#include "island.h"

namespace game {
namespace {

class Shop : public Island {
protected:
    void SetUp() override {
        // Written before Arrive, which boots the game from the save.
        SavedFlag("Shop_lv").Set(true);
        Arrive(1);
    }

    void Visit(Amount ore) {
        // Leaving first makes the next entry a fresh one, even when the player already stands in
        // the zone. Gold starts from zero, so the final sum is what this trade paid.
        Leave();
        wait(0.3f);
        account().SetTotalOre(ore);
        account().SetTotalGold(0);
        Enter(*BuildingShop::Instance);
    }
    void VisitToHaggle(Amount ore) {
        Visit(ore);
        Control("交易界面")->set_active(true);
    }

    static Ref<Object> Control(std::string_view name) { return UIShop::I().mono()->FindGameObject(name); }
    static Ref<Object> OfferPart(int index) { return UIShop::I().mono()->FindGameObjectArray("小弹窗").at(index); }
};

TEST_F(Shop, SellsWholeBatchesInDoublingSteps) {
    const ShopRate rate = ShopRate::Normal();
    // One ore short of a batch, so no offer is made.
    Visit(rate.ore - 1);
    EXPECT_FALSE(UIShop::I().isShow());

    Visit(rate.ore * 100 + 1);
    EXPECT_EQ(OfferPart(3)->require<Text>()->text(), UIOre::OnValue(rate.gold * 100));
    Tap(OfferPart(0));
    // The steps take 1, 2, 4, 8, 16 and 32 batches, 63 in all. The next would be 64, but 37 are
    // left and go at once. The odd ore is less than a batch and stays.
    for (const int batches_left : {99, 97, 93, 85, 69, 37, 0}) {
        const Amount expected = rate.ore * batches_left + 1;
        ASSERT_TRUE(wait_until([&] { return account().TotalOre() <= expected; }, 0.2f));
        EXPECT_EQ(account().TotalOre(), expected);
    }
    wait(3);
    EXPECT_EQ(account().TotalGold(), rate.gold * 100);
}

TEST_F(Shop, LeavingEndsTheExchangeButPaysForWhatWasTaken) {
    const ShopRate rate = ShopRate::Normal();
    Visit(rate.ore * 1000);
    Tap(OfferPart(0));
    // A quarter of a second is enough for three steps, 1 + 2 + 4 = 7 batches. They are paid for
    // after the player has left, and the other 993 stay.
    wait(0.25f);
    Leave();
    wait(4);
    EXPECT_EQ(account().TotalOre(), rate.ore * 993);
    EXPECT_EQ(account().TotalGold(), rate.gold * 7);
}

TEST_F(Shop, AnAdsRateLastsForItsOwnExchangeOnly) {
    const Amount ore = 1'000'000'000'000;  // Takes longer than the second after which the normal rate is due.
    // The ad comes first, so the second round would show a discount that was carried over.
    for (const bool by_ad : {true, false}) {
        const ShopRate rate = by_ad ? ShopRate::Discounted() : ShopRate::Normal();
        Visit(ore);
        by_ad ? UIShop::I().OnAdRewarded() : Tap(OfferPart(0));
        wait(8);
        EXPECT_FALSE(UIShop::I().isShow());
        // The division comes first and drops any part of a batch.
        EXPECT_EQ(account().TotalGold(), ore / rate.ore * rate.gold);
    }
}

TEST_F(Shop, AConfirmedHagglePaysTheGoldShown) {
    const Amount ore = 50'000'000'001;
    VisitToHaggle(ore);
    Tap(Control("加码"));  // The first raise is always accepted.
    wait(3);
    EXPECT_FALSE(Control("拒绝界面")->is_active());
    // Read before the deal is confirmed, to compare it with both the label and the payment.
    const Amount gold = UIShop::I().OnGold();
    EXPECT_EQ(Control("可兑换金币")->require<Text>()->text(), UIOre::OnValue(gold));
    Tap(Control("确定交易"));
    wait(3);
    EXPECT_GE(gold, ore / ShopRate::Normal().ore);
    EXPECT_EQ(account().TotalGold(), gold);
    EXPECT_EQ(account().TotalOre(), 1);
}

TEST_F(Shop, AnyNumberOfRaisesWorksAndNoRefusalKeepsThePlayerStill) {
    int refusals = 0;
    VisitToHaggle(100);
    for (int raise = 0; raise < 15; ++raise) {
        Tap(Control("加码"));
        wait(3);
        if (!Control("拒绝界面")->is_active()) continue;
        EXPECT_FALSE(InputManager::Instance().isInputEnable);
        // Odd refusals end with giving up and even ones with an ad, and both have to give the
        // controls back. Hence at least two refusals are required after the loop, so that each way
        // has been taken.
        ++refusals % 2 ? Tap(Control("放弃交易")) : UIShop::I().OnAdRewarded();
        EXPECT_TRUE(InputManager::Instance().isInputEnable);
        VisitToHaggle(100);
    }
    EXPECT_GE(refusals, 2);

    Leave();
    UIShop::I().OnShibai();  // A verdict that comes after the player has gone.
    EXPECT_TRUE(InputManager::Instance().isInputEnable);
}

}  // namespace
}  // namespace game
