/*
 * Checks what the prop pop-up pays or grants once a pickup has been offered to it. `Offer` drops a
 * pickup far from the player and hands it straight to the panel, so no walking is involved. The
 * tests then report a watched ad through `OnAdRewarded`, or offer a second pickup on top of the
 * first.
 */
#include "engine/canvas/text.h"
#include "game/core/input/InputManager.h"
#include "game/data/GlobalDataManager.h"
#include "game/data/mining/PropsToDropDataManager.h"
#include "game/mining/drops/ObjPool.h"
#include "game/panels/props/UIProp.h"
#include "game/services/ads/AdsManager.h"
#include "quarry.h"

namespace {

// The gem count is set after `onStart` and before the panel reads the pickup, so the chest is
// known to hold 10.
Ref<PropsToDropMove> Offer(int kind, bool is_first = false) {
    const Vec3 far_off{30, 2, 0};
    const auto pickup = ObjPool::Instance().OnAnd(far_off, kind)->add<PropsToDropMove>();
    pickup->onStart(kind, far_off, far_off, is_first);
    pickup->flushNum = kind == PropKind::gem_chest ? 10 : 0;
    UIProp::I().OnUpdatedParameter(pickup);
    return pickup;
}

}  // namespace

TEST_F(Quarry, AGemChestPaysWhatItShowedEvenWhenItIsGoneByThen) {
    // Once the counter reaches `AndFrequency`, the chest pays `masonryRate` times as much. With
    // interstitials allowed the text still shows the plain 10.
    const int rate = Global::Int("masonryRate"), often = Global::Int("AndFrequency");
    const struct {
        int missed;
        bool interstitials;
        int shown, paid;
    } cases[] = {{0, true, 10, 10}, {often, false, 10 * rate, 10 * rate}, {often, true, 10, 10 * rate}};

    for (const auto& test : cases) {
        PropsToDropDataManager::SetFlushNumtime(test.missed);
        AdsManager::IsAllowShowInters = test.interstitials;
        const auto pickup = Offer(PropKind::gem_chest);
        const Amount before = account().TotalGemstone();
        EXPECT_EQ(UIProp::I().mono()->Find<Text>("金钱")->text(), std::to_string(test.shown));
        // Sends the pickup off before the reward arrives, so the payment has to come from what the
        // panel kept.
        pickup->OnsetAni();
        step(2);
        UIProp::I().OnAdRewarded();
        wait(4);
        EXPECT_EQ(account().TotalGemstone() - before, test.paid);
        EXPECT_EQ(PropsToDropDataManager::flushNumtime(), 0);
        EXPECT_TRUE(InputManager::Instance().isInputEnable);
    }
}

TEST_F(Quarry, TheSuperDrillRunsItsActionAndLeavesTheGemCounterAlone) {
    PropsToDropDataManager::SetFlushNumtime(1);
    std::vector<int> granted;
    const auto pickup = Offer(UIProp::超级钻头);
    pickup->_action = [&](int kind) { granted.push_back(kind); };
    // The action was attached after `Offer` had shown the pickup, so it is handed over again.
    UIProp::I().OnUpdatedParameter(pickup);
    UIProp::I().OnAdRewarded();
    EXPECT_EQ(granted, std::vector<int>{UIProp::超级钻头});
    // A gem chest would have set this back to 0.
    EXPECT_EQ(PropsToDropDataManager::flushNumtime(), 1);
}

TEST_F(Quarry, AGiftThatAnotherPickupPushesAsideIsGranted) {
    // No reward is ever reported here: being replaced by the gold chest is enough to grant the
    // first gift.
    Offer(PropKind::rock_rate, true);
    Offer(PropKind::gold_chest);
    EXPECT_TRUE(UIProp::I().获得双倍);
}
