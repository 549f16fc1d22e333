// The ads: the back end chosen by the release area, the load states the windows poll, retries, and rewards that
// come only from a completed view, once.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/services/activity_bridge.h"
#include "engine/services/ad_service.h"
#include "engine/world/object.h"
#include "engine/world/world.h"
#include "ui/ads/AdsManager.h"
#include "ui/ads/AdsSetup.h"
#include "ui/ads/BaseAdController.h"
#include "ui/front/WindowsWarning.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Load = engine::LocalAdService::LoadOutcome;
using Show = engine::LocalAdService::ShowOutcome;

class AdsTest : public ::testing::Test {
protected:
    // The raw pointer is taken before the unique_ptr is moved into AdService, which owns the
    // service from then on; ads stays valid until the destructor installs nullptr.
    AdsTest() {
        auto service = std::make_unique<engine::LocalAdService>();
        ads = service.get();
        engine::AdService::Install(std::move(service));
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
    }
    // Removes both process-wide services before the members go, so neither can call back into a
    // destroyed world or counter, and the next test starts without them. The bridge is cleared
    // here too because some tests install one.
    ~AdsTest() override {
        engine::AdService::Install(nullptr);
        engine::ActivityBridge::Install(nullptr);
    }

    // Not part of the constructor, because the splash with its release area and the activity have
    // to be in place before the manager is built. Rewarded() works only after this call.
    AdsManager& Build() {
        manager = &BuildAds(*canvas);
        return *manager;
    }
    BaseAdController& Rewarded() { return *manager->rewardedAdController; }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    // Frames enough for any load or view of the stand-in to end.
    void Settle() { Run(2 * engine::LocalAdService::kDefaultShowFrames); }

    engine::World world;
    engine::Object* canvas = nullptr;
    engine::LocalAdService* ads = nullptr;
    AdsManager* manager = nullptr;
    // The delegates capture this and merely count, so a test can tell a missing, a single and a
    // repeated callback apart.
    int rewards = 0;
    int failures = 0;
    AdsManager::AdDelegate reward = [this] { ++rewards; };
    AdsManager::AdDelegate failed = [this] { ++failures; };
};

}  // namespace

TEST_F(AdsTest, InternationalUsesTheAdServiceAndPreloadsAnInterstitial) {
    auto activity = std::make_unique<engine::ScriptedActivity>();
    // The reference stays good after the move: ownership changes hands, the object stays where it
    // is.
    engine::ScriptedActivity& phone = *activity;
    engine::ActivityBridge::Install(std::move(activity));
    AdsManager& manager = Build();
    EXPECT_EQ(manager.type, AdType::VendorAds) << "the scene's AndroidAds is overruled in the International area";
    EXPECT_TRUE(phone.Calls().empty());
    EXPECT_EQ(ads->LoadRequests(), 1) << "the initialiser preloads an interstitial";
    EXPECT_EQ(manager.InterstitialAdIsLoadSuccess(), AdLoadState::kLoading);
    EXPECT_EQ(manager.RewardedAdIsLoadSuccess(), AdLoadState::kNone);
    Settle();
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(manager.InterstitialAdIsLoadSuccess(), AdLoadState::kSuccess);
}

// A retry follows a failure without a new request from the caller, and the failure callback comes
// once, when no retries are left. With ten retries that makes 1 + 10 = 11 attempts and one
// callback; two failures and a success make 3 attempts and no callback.
TEST_F(AdsTest, FailedLoadsRetryAtOnceUntilTheirAllowanceIsSpent) {
    struct Case {
        const char* name;
        bool loadRetry;
        std::vector<Load> script;
        int attempts;
        int failedCallbacks;
        const char* state;
    };
    const std::vector<Case> cases = {
        {"no retries: one failure fails", false, {Load::Fail}, 1, 1, AdLoadState::kFail},
        {"ten retries, all failing", true, std::vector<Load>(11, Load::Fail), 11, 1, AdLoadState::kFail},
        {"success on the third attempt", true, {Load::Fail, Load::Fail, Load::Succeed}, 3, 0, AdLoadState::kSuccess},
    };
    AdsManager& manager = Build();
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rewarded().loadRetry = c.loadRetry;
        failures = 0;
        ads->ScriptLoads(c.script);
        // Build has already preloaded an interstitial and earlier cases added their loads, so
        // attempts are counted as a difference.
        const int before = ads->LoadRequests();
        manager.RewardedAdLoad(failed, reward, false);
        Settle();
        EXPECT_EQ(ads->LoadRequests() - before, c.attempts);
        EXPECT_EQ(failures, c.failedCallbacks);
        EXPECT_EQ(manager.RewardedAdIsLoadSuccess(), c.state);
        // Start each case from a spent ad.
        ads->SetDefaults(Load::Succeed, Show::Complete);
        if (manager.RewardedAdIsLoadSuccess() == std::string(AdLoadState::kSuccess)) {
            // Uses up the loaded ad, which would otherwise carry over into a following case. The
            // callbacks are null, so the completed view leaves rewards at 0 even though the load
            // was given the reward delegate.
            manager.RewardedAdTryShow(nullptr, nullptr);
            Settle();
        }
    }
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, APreloadedAdShowsAtOnceAndRewardsOnceWhenCompleted) {
    AdsManager& manager = Build();
    Settle();
    manager.RewardedAdLoad(nullptr, reward, false);
    EXPECT_EQ(manager.RewardedAdIsLoadSuccess(), AdLoadState::kLoading);
    Settle();
    EXPECT_EQ(manager.RewardedAdIsLoadSuccess(), AdLoadState::kSuccess);
    EXPECT_EQ(ads->ShowRequests(), 0) << "a preload does not show";
    const int loads = ads->LoadRequests();
    manager.RewardedAdTryShow(nullptr, reward);
    // Two frames are enough for the show to start but not for the view to complete, which
    // separates spending the ad from paying for it.
    Run(2);
    EXPECT_EQ(manager.RewardedAdIsLoadSuccess(), AdLoadState::kNone) << "a show that starts spends the ad";
    EXPECT_EQ(rewards, 0) << "no reward before the view completes";
    Settle();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ads->LoadRequests(), loads) << "the ready ad was shown without another load";
}

// One call covers the whole way: no ad is ready, so it starts a load, and when that succeeds the
// show follows without another call.
TEST_F(AdsTest, AShowWithoutAReadyAdLoadsAndShowsAsSoonAsLoaded) {
    AdsManager& manager = Build();
    Settle();
    manager.RewardedAdTryShow(failed, reward);
    EXPECT_EQ(manager.RewardedAdIsLoadSuccess(), AdLoadState::kLoading);
    Settle();
    EXPECT_EQ(ads->ShowRequests(), 1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
}

// A view that is skipped or fails still uses up the ad, so the state returns to none in both
// cases. rewards is not reset between cases and has to stay 0 throughout.
TEST_F(AdsTest, ViewsThatDoNotCompleteNeverReward) {
    struct Case {
        const char* name;
        Show outcome;
        const char* state;
    };
    const std::vector<Case> cases = {
        {"skipped", Show::Skip, AdLoadState::kNone},
        {"failed to show", Show::Fail, AdLoadState::kNone},
    };
    AdsManager& manager = Build();
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->SetDefaults(Load::Succeed, c.outcome);
        manager.RewardedAdLoad(nullptr, reward, false);
        Settle();
        manager.RewardedAdTryShow(nullptr, reward);
        Settle();
        EXPECT_EQ(rewards, 0);
        EXPECT_EQ(manager.RewardedAdIsLoadSuccess(), c.state);
    }
}

TEST_F(AdsTest, AClosedControllerKeepsItsStateButRunsNoCallbackAndNoRetry) {
    AdsManager& manager = Build();
    Settle();
    Rewarded().loadRetry = true;
    ads->ScriptLoads({Load::Fail});
    manager.RewardedAdLoad(failed, reward, false);
    // Closed while the load is still under way. Its result still reaches the state, but the retry
    // that loadRetry would bring and the failure callback are both held back.
    Rewarded().Close();
    const int before = ads->LoadRequests();
    Settle();
    EXPECT_EQ(manager.RewardedAdIsLoadSuccess(), AdLoadState::kFail);
    EXPECT_EQ(ads->LoadRequests(), before) << "no retry while closed";
    EXPECT_EQ(failures, 0);

    manager.RewardedAdLoad(nullptr, reward, false);
    Settle();
    manager.RewardedAdTryShow(nullptr, reward);
    // Closed after the show was requested and before the view completes, so the reward handed in
    // with the show is dropped.
    Rewarded().Close();
    Settle();
    EXPECT_EQ(rewards, 0) << "a completed view rewards nothing once the controller was closed";
}

// The delegate calls back into the manager while it is being run. The end of the view must
// therefore neither pay a delegate again nor overwrite the state of the load just started; one
// reward and a ready ad at the end show both.
TEST_F(AdsTest, ARewardThatAsksForTheNextAdIsPaidOnceAndTheNextAdLoads) {
    AdsManager& manager = Build();
    Settle();
    // As the windows do: the reward reopens the offer, which preloads the next ad from inside the callback.
    AdsManager::AdDelegate again = [this, &manager] {
        ++rewards;
        manager.RewardedAdLoad(nullptr, reward, false);
    };
    manager.RewardedAdTryShow(nullptr, again);
    Settle();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(manager.RewardedAdIsLoadSuccess(), AdLoadState::kSuccess);
}

namespace {

// The CN release with a phone's activity standing in: the manager talks to the activity by method name.
class AndroidAdsTest : public AdsTest {
protected:
    // The base constructor has installed the local ad service already, so tests can check that it
    // gets no load requests under CN.
    AndroidAdsTest() {
        engine::Object& splash = world.CreateObject("Splash");
        // Switched off before the component is added; the release area is read from it all the
        // same.
        splash.SetActive(false);
        splash.AddComponent<WindowsWarning>().area = ReleaseArea::CN;
        auto activity = std::make_unique<engine::ScriptedActivity>();
        // Taken before ownership moves to the bridge. It is valid until another activity is
        // installed, so a test that replaces the activity must not use phone afterwards.
        phone = activity.get();
        // These calls are answered without a value; the state query below is the one that gets a
        // result.
        for (const char* method :
             {AdsManager::kInitializeAds, AdsManager::kRewardedAdLoad, AdsManager::kRewardedAdTryShow,
              AdsManager::kInterstitialAdLoad, AdsManager::kInterstitialAdTryShow})
            phone->On(method, [](engine::ScriptedActivity&) { return std::optional<std::string>(); });
        phone->Answer(AdsManager::kRewardedAdIsLoadSuccess, AdLoadState::kNone);
        engine::ActivityBridge::Install(std::move(activity));
    }

    engine::ScriptedActivity* phone = nullptr;
};

}  // namespace

TEST_F(AndroidAdsTest, TheCnAreaStartsTheActivityAndLeavesTheAdServiceAlone) {
    AdsManager& manager = Build();
    EXPECT_EQ(manager.type, AdType::AndroidAds);
    EXPECT_EQ(phone->CallCount(AdsManager::kInitializeAds), 1);
    EXPECT_EQ(ads->LoadRequests(), 0);
    manager.RewardedAdLoad(failed, reward, false);
    EXPECT_EQ(phone->CallCount(AdsManager::kRewardedAdLoad), 1);
}

// The reported state decides: success shows, loading does nothing more as a load is on its way,
// fail and none ask for a load. Calls add up over the cases, hence the differences.
TEST_F(AndroidAdsTest, AShowRequestFollowsTheStateTheActivityReports) {
    struct Case {
        const char* state;
        int shows;
        int loads;
    };
    const std::vector<Case> cases = {
        {AdLoadState::kSuccess, 1, 0},
        {AdLoadState::kLoading, 0, 0},
        {AdLoadState::kFail, 0, 1},
        {AdLoadState::kNone, 0, 1},
    };
    AdsManager& manager = Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        phone->Answer(AdsManager::kRewardedAdIsLoadSuccess, c.state);
        const int shows = phone->CallCount(AdsManager::kRewardedAdTryShow);
        const int loads = phone->CallCount(AdsManager::kRewardedAdLoad);
        manager.RewardedAdTryShow(failed, reward);
        EXPECT_EQ(phone->CallCount(AdsManager::kRewardedAdTryShow) - shows, c.shows);
        EXPECT_EQ(phone->CallCount(AdsManager::kRewardedAdLoad) - loads, c.loads);
    }
}

// The manager keeps the callbacks handed in with a request, and the message name picks which one
// runs: ShowAdComplete the reward, LoadAdFailed the failure. Send only queues the message; the
// next tick delivers it.
TEST_F(AndroidAdsTest, TheActivitysAnswersRunTheKeptCallbacksByName) {
    AdsManager& manager = Build();
    manager.RewardedAdLoad(failed, reward, false);
    phone->Send("AndroidRewardedShowAdComplete");
    phone->Send("AndroidRewardedLoadAdFailed");
    EXPECT_EQ(rewards, 0) << "answers arrive on a later frame";
    Run(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 1);

    int interstitials = 0;
    manager.InterstitialAdTryShow(nullptr, [&interstitials] { ++interstitials; });
    EXPECT_EQ(phone->CallCount(AdsManager::kInterstitialAdTryShow), 1) << "asked at once, without the state";
    phone->Send("AndroidInterstitialShowAdComplete");
    Run(1);
    EXPECT_EQ(interstitials, 1);
}

TEST_F(AndroidAdsTest, AnAnswerWithoutAKeptCallbackIsLoggedAndSkipped) {
    Build();
    // Starts after Build, so messages logged while building are not captured.
    engine::LogCapture log;
    phone->Send("AndroidRewardedLoadAdFailed");
    phone->Send("AndroidInterstitialLoadAdFailed");
    phone->Send("NoSuchAnswer");
    Run(1);
    EXPECT_TRUE(log.Contains("rewardedAdLoadAdFailedCallback is null in AndroidRewardedLoadAdFailed"));
    EXPECT_TRUE(log.Contains("interstitialAdLoadAdFailedCallback is null in AndroidInterstitialLoadAdFailed"));
    EXPECT_TRUE(log.Contains("NoSuchAnswer"));
}

TEST_F(AndroidAdsTest, WithoutAnActivityTheStateIsNoneOfTheFourAndRequestsDoNothing) {
    // Replaces the scripted activity before Build talks to it. phone no longer points to a live
    // object from here on.
    engine::ActivityBridge::Install(std::make_unique<engine::DesktopActivity>());
    AdsManager& manager = Build();
    EXPECT_EQ(manager.RewardedAdIsLoadSuccess(), "");
    manager.RewardedAdTryShow(failed, reward);
    manager.InterstitialAdTryShow(failed, reward);
    Run(2);
    EXPECT_EQ(rewards + failures, 0);
    EXPECT_EQ(ads->LoadRequests(), 0);
}

TEST_F(AndroidAdsTest, ACnSceneThatAsksForTheAdServiceGetsIt) {
    // Bypasses Build() to pass the type explicitly, so the member has to be set here; this-> is
    // needed because the local reference hides it.
    AdsManager& manager = *(this->manager = &BuildAds(*canvas, AdType::VendorAds));
    EXPECT_EQ(phone->CallCount(AdsManager::kInitializeAds), 0);
    EXPECT_EQ(ads->LoadRequests(), 1) << "the initialiser's interstitial preload";
    EXPECT_EQ(manager.RewardedAdIsLoadSuccess(), AdLoadState::kNone);
}
