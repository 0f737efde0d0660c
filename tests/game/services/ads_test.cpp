#include "engine/canvas/pointer.h"
#include "engine/scene/scene.h"
#include "game/core/Const.h"
#include "game/core/GlobalFunc.h"
#include "game/data/ChannelDataManager.h"
#include "game/data/DataManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/screens/UIConfirmShowAd.h"
#include "game/ui/screens/UITips.h"
#include "game/ui/screens/UIWaiting.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "services_test.h"

using namespace game;
using namespace platform::services;
using stand_ins::Rewarded;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Counts payments instead of noting just one, so that a reward paid twice is caught. The Tracked
// base goes with the test in which a requester is destroyed while its ad is still running.
struct Requester : Tracked, IAdRewarded {
    void OnAdRewarded() override { ++paid; }
    int paid = 0;
};

class AdsTest : public ServicesTest {
protected:
    void SetUp() override {
        start();
        // Start-up reports events of its own. Without this the exact lists in the tests would have
        // to begin with them.
        events.clear();
    }

    void TearDown() override {
        // A test therefore has to let its ads finish: one that ended with an ad still on screen
        // would fail here, as the game is paused until the ad closes.
        EXPECT_TRUE(Const::isGamePlaying());
        ServicesTest::TearDown();
    }

    static AdsManager& ads() { return *AdsManager::instance; }

    void request() {
        ads().TryShowRewardAds(
            AdsEvent::宝石宝箱, [this](const std::string& why) { failures.push_back(why); }, &requester);
    }

    void watch_rewarded() {
        request();
        // A scripted ad pays between 0.9 and 1.1 seconds after the request, so 1.2 seconds sees it
        // through.
        wait(1.2f);
    }

    /// The reasons of the failed requests, without the empty ones of background loads.
    Names fail_reasons() const {
        Names reasons;
        for (const Event& event : events) {
            if (event.service != "event" || event.name != "ads_request_fail") continue;
            // The reason is the third property of the event. `at` and `get` throw if the event
            // changes its shape, so the test fails instead of reading something else.
            const auto& reason = std::get<std::string>(event.properties.at(2).second);
            if (!reason.empty()) reasons.push_back(reason);
        }
        return reasons;
    }

    // Background loads go on failing while a test waits, so their number depends on its timing.
    // Leaving them out lets the remaining events be compared as an exact list.
    Names without_failures(std::string_view service) const {
        Names result = names(service);
        std::erase(result, "ads_request_fail");
        return result;
    }

    Requester requester;
    Names failures;
};

TEST_F(AdsTest, AWatchedAdPaysAsItClosesAndReachesEachService) {
    // Enough revenue to pass the lowest daily threshold with a single impression, so one AdLTV
    // event is due, and enough for Total_Ads_Revenue_001 as well.
    script().revenue = 0.08;
    request();
    EXPECT_FALSE(Const::isGamePlaying());
    EXPECT_FALSE(UIWaiting::I().isShow());
    // The two waits bracket the end of the ad: nothing is paid at 0.9 seconds, and the reward has
    // come by 1.1.
    wait(0.9f);
    EXPECT_EQ(requester.paid, 0);
    wait(0.2f);

    EXPECT_EQ(requester.paid, 1);
    EXPECT_THAT(names("event"),
                ElementsAre("ads_request", "ads_request_success", "ads_show", "ads_success", "wk_adv_1"));
    EXPECT_THAT(names("mobile"),
                ElementsAre("ads_request", "ads_request_success", "ads_show", "Ad_Impression_Revenue_IS_D",
                            "AdLTV_OneDay_Top50Percent", "Ad_Impression_Revenue_IS", "ads_success", "wk_adv_1"));
    EXPECT_THAT(names("cloud"),
                ElementsAre("ads_request", "ads_request_success", "ads_show", "Ad_Impression_Revenue_IS_D",
                            "Total_Ads_Revenue_001", "Ad_Impression_Revenue", "AdLTV_OneDay_Top50Percent",
                            "Ad_Impression_Revenue_IS", "ads_success", "wk_adv_1"));
    EXPECT_THAT(names("attribution"), ElementsAre("ads_request", "ads_request_success", "ads_show",
                                                  "AdLTV_OneDay_Top50Percent", "ads_success", "wk_adv_1"));
    // This service gets the threshold event alone, none of the steps of the request.
    EXPECT_THAT(names("social"), ElementsAre("AdLTV_OneDay_Top50Percent"));
    EXPECT_EQ(last("event", "ads_success"),
              (Properties{{"ads_type", 2}, {"ads_position", 115}, {"worldId", 1}, {"homelv", 0}}));
    EXPECT_EQ(last("cloud", "Ad_Impression_Revenue"),
              (Properties{{"value", 0.08}, {"currency", "USD"}, {"ad_type", "adv"}}));
}

TEST_F(AdsTest, ASkippedAdPaysNothing) {
    script().rewarded = Rewarded::skip;
    watch_rewarded();

    EXPECT_EQ(requester.paid, 0);
    // The ad was shown, so the first three events stay, but neither ads_success nor the wk_adv
    // count may follow without a reward.
    EXPECT_THAT(names("event"), ElementsAre("ads_request", "ads_request_success", "ads_show"));
    EXPECT_EQ(names("attribution"), names("event"));
    EXPECT_THAT(names("cloud"),
                ElementsAre("ads_request", "ads_request_success", "ads_show", "Ad_Impression_Revenue_IS_D"));
    EXPECT_EQ(names("mobile"), names("cloud"));
}

TEST_F(AdsTest, TheCardsCloseButtonForfeitsTheReward) {
    request();
    step(5);
    const auto point = pointer::tap_point(*find_object("AdCard")->at("SafeArea/close"));
    // The point is empty if the button cannot be tapped, and it is dereferenced just below, so the
    // test has to stop here in that case.
    ASSERT_TRUE(point);
    platform::input::feed::touch(*point);
    // The touch and its release need a frame each. In the same frame the button might not see a
    // press followed by a release.
    step();
    platform::input::feed::release();
    step(3);

    EXPECT_FALSE(find_object("AdCard"));
    EXPECT_EQ(requester.paid, 0);
}

TEST_F(AdsTest, AnAdThatFailsToDisplayPaysNothing) {
    script().rewarded = Rewarded::fail;
    request();
    // A failed display is reported by the next frame, without the second that a shown ad takes.
    step();

    EXPECT_EQ(requester.paid, 0);
    EXPECT_EQ(fail_reasons().size(), 1u);
}

TEST_F(AdsTest, WithNoAdTheActivityStepsIn) {
    script().rewarded = Rewarded::none;
    request();
    // The overlay waits about three seconds for an ad: it is still up at 2.9 and has given way to
    // the tip and the pop-up by 3.2.
    wait(2.9f);
    EXPECT_TRUE(UIWaiting::I().isShow());
    wait(0.3f);
    EXPECT_TRUE(UITips::I().isShow());
    EXPECT_TRUE(UIConfirmShowAd::I().isShow());
    EXPECT_THAT(failures, ElementsAre("error"));
    // Nothing is tapped here: the pop-up goes on by itself, and the requester is paid within these
    // six seconds.
    wait(6);

    EXPECT_EQ(requester.paid, 1);
    EXPECT_THAT(fail_reasons(), ElementsAre("adv_not_available"));
    EXPECT_THAT(without_failures("event"), ElementsAre("ads_request", "show_rwd_adi_pop", "rwd_adi_request",
                                                       "rwd_adi_show_success", "rwd_adi_show_success"));
    // The events of the pop-up go to the "event" service alone. The failures are compared by
    // number, since that depends on the background loads.
    for (const char* service : {"mobile", "cloud", "attribution"}) {
        EXPECT_THAT(without_failures(service), ElementsAre("ads_request"));
        EXPECT_EQ(count(service, "ads_request_fail"), count("event", "ads_request_fail"));
    }

    // The reward was already handed out, so showing the activity again must find no requester left
    // to pay.
    GlobalFunc::ShowInterRewardAd();
    wait(2);
    EXPECT_EQ(requester.paid, 1) << "one request, one reward";
}

TEST_F(AdsTest, AnAdThatComesDuringTheWaitIsShown) {
    script().rewarded = Rewarded::none;
    request();
    wait(2);
    // The ad turns up two seconds into the three-second wait. It runs for about a second itself,
    // so to pay by 3.5 seconds it has to be picked up before the overlay gives up.
    script().rewarded = Rewarded::reward;
    wait(1.5f);

    EXPECT_EQ(requester.paid, 1);
    EXPECT_FALSE(UIConfirmShowAd::I().isShow());
}

TEST_F(AdsTest, AnAdThatComesTooLateLeadsToThePopUpWithoutAFailure) {
    script().rewarded = Rewarded::none;
    request();
    // The polls fall due together with the overlay; a countdown that ends between two leaves the gap to be tested.
    UIWaiting::I().Hide();
    UIWaiting::I().ShowForDelayHide(0.25f, {});
    ASSERT_TRUE(wait_until([] { return !UIWaiting::I().isShow(); }));
    // The overlay is gone by now, so its polls can no longer have found this ad. The request still
    // ends in the pop-up, but as an ad has become available no failure is reported.
    script().rewarded = Rewarded::reward;
    wait(6);

    EXPECT_EQ(requester.paid, 1);
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_THAT(fail_reasons(), IsEmpty());
    EXPECT_THAT(without_failures("event"), ElementsAre("ads_request", "show_rwd_adi_pop", "rwd_adi_request",
                                                       "rwd_adi_show_success", "rwd_adi_show_success"));
    EXPECT_THAT(without_failures("mobile"), ElementsAre("ads_request"));
}

TEST_F(AdsTest, TheCheatPaysAtOnceAndOnlyOnce) {
    ads().isAdvOn = true;
    request();
    EXPECT_EQ(requester.paid, 1);
    // The switch goes off at once, and the wait covers the length of a normal ad, so a second
    // payment by an ad left running would show up.
    ads().isAdvOn = false;
    wait(1.2f);

    EXPECT_EQ(requester.paid, 1);
    EXPECT_THAT(names("event"),
                ElementsAre("ads_request", "ads_request_success", "ads_show", "ads_success", "wk_adv_1"));
}

TEST_F(AdsTest, ALoadFailureDisturbsNeitherThePauseNorAnEarnedReward) {
    // A skipped ad earns nothing by itself, so the payment at the end can come only from the
    // reward reported by hand while the ad is up.
    script().rewarded = Rewarded::skip;
    request();
    step(5);
    ads().RewardedVideoAdDidGiven("");
    ads().RewardedVideoAdShowFailedEvent("");
    step(5);
    // The ad is still on screen, so the failure event must not have resumed the game. The reward
    // follows when the ad closes, not when it is reported.
    EXPECT_FALSE(Const::isGamePlaying());
    wait(1);
    EXPECT_EQ(requester.paid, 1);
}

TEST_F(AdsTest, ARequesterThatIsGoneIsNotPaid) {
    auto fleeting = std::make_unique<Requester>();
    ads().TryShowRewardAds(AdsEvent::副本重生, nullptr, fleeting.get());
    // The ad is still running and the manager was given a plain pointer, so it has to notice that
    // its target is gone. The success is reported all the same.
    fleeting.reset();
    wait(1.2f);
    EXPECT_EQ(count("event", "ads_success"), 1);
}

TEST_F(AdsTest, OnlyTheFirstSevenRewardsOfTheFirstDayAreCounted) {
    for (int ad = 0; ad < 8; ++ad) watch_rewarded();
    EXPECT_EQ(count("event", "wk_adv_7"), 1);
    EXPECT_EQ(count("event", "wk_adv_8"), 0);

    // With the count back at zero, a new wk_adv_1 could be held back by the date alone. The ads
    // themselves go on paying: eight and one make nine.
    platform::prefs::set_int("wk_adv_count", 0);
    platform::clock::set(platform::clock::now() + 86400);
    watch_rewarded();
    EXPECT_EQ(count("event", "wk_adv_1"), 1);
    EXPECT_EQ(requester.paid, 9);
}

// Installed while the clock ran ten years ahead, and the clock since put right.
TEST_F(AdsTest, TheFirstDayOfAnInstallTimeStillToComeLastsADay) {
    const double now = platform::clock::now();
    platform::prefs::set_string("anzhuangshijian", std::to_string(static_cast<std::int64_t>(now) + 3650 * 86400));
    watch_rewarded();
    EXPECT_EQ(count("event", "wk_adv_1"), 1);
    // A plain test for less than a day since the install would hold for ten years here, as the
    // difference is negative. The first ad still counts, and a day and a minute later the counting
    // has to be over.
    platform::clock::set(platform::clock::now() + 86400 + 60);
    watch_rewarded();
    EXPECT_EQ(count("event", "wk_adv_2"), 0);
}

TEST_F(AdsTest, InterstitialsKeepTheirInterval) {
    int callbacks = 0;
    const auto ask = [&](bool must) {
        return ads().ShowInterstitialVideo(
            AdsEvent::主屋升级, [&] { ++callbacks; }, must);
    };
    EXPECT_FALSE(ask(false)) << "not before the first play";
    DataManager::SetIsFirstPlayInst(false);
    EXPECT_TRUE(ask(false));
    EXPECT_THAT(names("attribution"), ElementsAre("INTads_shouldshow", "ads_request", "adi_isready",
                                                  "ads_request_success", "ads_show", "ads_success", "adi_show1_1"));
    wait(2);
    EXPECT_FALSE(GlobalFunc::IsShowIntersAd);
    // The interval since the last interstitial refuses an ordinary request, while a forced one
    // passes. The refused requests run no callback, hence two callbacks for four requests.
    EXPECT_FALSE(ask(false));
    EXPECT_TRUE(ask(true));
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(DataManager::InterAdOpenCount(), 2);

    ads().ResetTimeEvent(5);
    wait(4);
    // The second reset starts the five seconds anew instead of letting the first run out. Eight
    // seconds after the first reset the interval still holds, and it ends at about nine.
    ads().ResetTimeEvent(5);
    wait(4);
    EXPECT_FALSE(AdsManager::IsAllowShowInters);
    wait(1.1f);
    // True does not mean that an ad was shown: without one the request still succeeds, but neither
    // the count nor the interval changes.
    script().has_interstitial = false;
    EXPECT_TRUE(ask(false));
    EXPECT_EQ(DataManager::InterAdOpenCount(), 2);
    EXPECT_TRUE(AdsManager::IsAllowShowInters) << "no ad, no interval";
}

TEST_F(AdsTest, InTheQuietCohortEvenAForcedInterstitialKeepsTheInterval) {
    ChannelDataManager::SetChannel(Const::noadi);
    // The interval is started by hand, so that the request has something to be held back by. It
    // still returns true, with no event sent.
    ads().ResetTimeEvent(5);
    EXPECT_TRUE(ads().ShowInterstitialVideo(AdsEvent::主屋升级, {}, true));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(AdsTest, TheBackstopCohortHasItsOwnUnitForTheBackstop) {
    ChannelDataManager::SetChannel(Const::adi214);
    // The restart lets start-up run with the cohort already set.
    restart();
    for (const auto& [placement, ad_type] : {std::pair(AdsEvent::家园保底插屏, ""), {AdsEvent::主屋升级, "adi"}}) {
        ads().ShowInterstitialVideo(placement, {}, true);
        wait(6);
        // This relies on ad_type being the last property of the event.
        EXPECT_EQ(last("cloud", "Ad_Impression_Revenue").back().second, Property(ad_type));
    }
}

TEST_F(AdsTest, ABannerThatFailedToLoadIsTriedAgain) {
    quit_and_reopen();
    // The script changes between closing and starting, so the load at start-up already fails.
    script().has_banner = false;
    start();
    ads().ShowBanner(ConstantData::bannerId());
    script().has_banner = true;
    EXPECT_FALSE(stand_ins::banner_visible());
    // ShowBanner is not called again: the manager has to remember the wish and retry the load
    // itself.
    wait(2);
    EXPECT_TRUE(stand_ins::banner_visible());
}

TEST_F(AdsTest, FailedLoadsBackOffToAMinuteAndNeverPileUp) {
    script().rewarded = Rewarded::none;
    request();
    wait(3.5f);
    UIConfirmShowAd::I().ClickClose();
    // Long enough for the growing delays to reach their longest, so that the count below begins in
    // the steady state.
    wait(200);
    events.clear();
    // A round is a minute of delay and a second of failing, 61 seconds. Three rounds take 183 of
    // these 195 seconds and a fourth would need 244, while a second chain of retries would double
    // the count.
    wait(3 * 65);  // A load takes a second to fail.
    EXPECT_EQ(count("event", "ads_request_fail"), 3);
}

TEST_F(AdsTest, TheBannerShowsAndNegativeRevenueIsSkipped) {
    script().banner_revenue = -1;
    ads().ShowBanner(ConstantData::bannerId());
    step(2);
    EXPECT_TRUE(find_object("AdBanner"));
    // The banner is shown all the same, but its negative revenue must reach no service.
    EXPECT_THAT(events, IsEmpty());

    ads().HideBanner(ConstantData::bannerId());
    step();
    EXPECT_FALSE(find_object("AdBanner"));
    script().banner_revenue = 0.001;
    ads().ShowBanner(ConstantData::bannerId());
    step();
    EXPECT_EQ(last("cloud", "Ad_Impression_Revenue").back().second, Property("Banner"));
}

TEST_F(AdsTest, OneAppOpenAdEarlyInARunButNotAtTheFirstChance) {
    // Leaves the game for ten seconds, looks for an ad card just after the return, and then waits
    // for the card to close so that the next call starts without one.
    const auto shows_on_return = [&] {
        away(10);
        step(2);
        const bool shown = stand_ins::card().has_value();
        wait(1);
        return shown;
    };
    EXPECT_FALSE(shows_on_return());
    EXPECT_TRUE(shows_on_return());
    EXPECT_FALSE(shows_on_return());
    // Chances are reported whether or not an ad follows, so this count is higher than that of the
    // ads shown.
    EXPECT_EQ(count("event", "open_ads_shouldshow"), 4);
    EXPECT_EQ(count("event", "open_ads_show_success"), 1);
}

}  // namespace
