/*
 * Drives LocalAdService by hand, one Tick per frame, and checks when loads, shows and
 * initialisation report back. A request returns first and is answered from a later Tick, so the
 * tests ask, tick a known number of frames and compare what arrived. Recorder turns the callbacks
 * into lines of text in one list, which makes their order as testable as their content. Frame
 * counts and outcomes are set on the service before the request that uses them.
 */
#include "engine/services/ad_service.h"

#include <gtest/gtest.h>

namespace {

using engine::AdCompletion;
using engine::LocalAdService;

// Records every callback of a load and a show, in order.
struct Recorder {
    std::vector<std::string> events;
    // The callbacks keep a pointer to this recorder, so it has to stay in place for as long as the
    // service may still call them. The error text is dropped and only the unit is noted.
    engine::AdLoadCallbacks Load() {
        return {[this](const std::string& unit) { events.push_back("loaded " + unit); },
                [this](const std::string& unit, const std::string&) { events.push_back("load failed " + unit); }};
    }
    engine::AdShowCallbacks Show() {
        engine::AdShowCallbacks c;
        c.failed = [this](const std::string& unit, const std::string&) { events.push_back("show failed " + unit); };
        c.started = [this](const std::string& unit) { events.push_back("started " + unit); };
        c.clicked = [this](const std::string& unit) { events.push_back("clicked " + unit); };
        c.completed = [this](const std::string& unit, AdCompletion how) {
            events.push_back(std::string(how == AdCompletion::Completed ? "completed " : "skipped ") + unit);
        };
        return c;
    }
};

void Tick(LocalAdService& ads, int frames) {
    for (int i = 0; i < frames; ++i)
        ads.Tick();
}

TEST(LocalAdService, LoadsAndShowsOnLaterFramesNeverInsideTheCall) {
    LocalAdService ads;
    ads.SetLoadFrames(2);
    ads.SetShowFrames(3);
    Recorder r;
    ads.Load("Rewarded_Android", r.Load());
    EXPECT_TRUE(r.events.empty());
    ads.Tick();
    EXPECT_TRUE(r.events.empty());
    ads.Tick();
    EXPECT_EQ(r.events, std::vector<std::string>{"loaded Rewarded_Android"});
    EXPECT_TRUE(ads.IsReady("Rewarded_Android"));

    ads.Show("Rewarded_Android", r.Show());
    EXPECT_EQ(r.events.size(), 1u);
    // With three show frames the ad gets four ticks here: this one puts it on screen, and the
    // three below run it to its end.
    ads.Tick();
    EXPECT_EQ(ads.ShowingUnit(), "Rewarded_Android") << "the placeholder is on screen while the view runs";
    Tick(ads, 3);
    EXPECT_EQ(r.events, (std::vector<std::string>{"loaded Rewarded_Android", "started Rewarded_Android",
                                                  "completed Rewarded_Android"}));
    EXPECT_EQ(ads.ShowingUnit(), "");
    EXPECT_FALSE(ads.IsReady("Rewarded_Android")) << "a shown ad is used up";
}

TEST(LocalAdService, FollowsItsScriptThenTheDefaults) {
    LocalAdService ads;
    ads.SetLoadFrames(1);
    ads.SetShowFrames(1);
    ads.ScriptLoads({LocalAdService::LoadOutcome::Fail, LocalAdService::LoadOutcome::Succeed});
    ads.ScriptShows({LocalAdService::ShowOutcome::Skip, LocalAdService::ShowOutcome::ClickThenComplete});
    Recorder r;
    const std::vector<std::string> expected = {"load failed u", "loaded u",  "started u",  "skipped u",
                                               "loaded u",      "started u", "clicked u",  "completed u",
                                               "loaded u",      "started u", "completed u"};
    // Round 0 uses up both scripted loads, the failure and the success, and the scripted skip.
    // Round 1 loads by default and takes the scripted click. Round 2 finds both scripts used up
    // and gets a plain completed ad. That is 2 + 1 + 1 = 4 loads.
    for (int round = 0; round < 3; ++round) {
        ads.Load("u", r.Load());
        ads.Tick();
        if (round == 0) {
            ads.Load("u", r.Load());
            ads.Tick();
        }
        ads.Show("u", r.Show());
        Tick(ads, 3);
    }
    EXPECT_EQ(r.events, expected);
    EXPECT_EQ(ads.LoadRequests(), 4);
}

TEST(LocalAdService, ShowingWithoutALoadedAdFailsOnALaterFrame) {
    LocalAdService ads;
    Recorder r;
    ads.Show("u", r.Show());
    EXPECT_TRUE(r.events.empty());
    ads.Tick();
    EXPECT_EQ(r.events, std::vector<std::string>{"show failed u"});
    EXPECT_EQ(ads.ShowingUnit(), "");
}

TEST(LocalAdService, AFailureCallbackMayAskAgainAtOnce) {
    LocalAdService ads;
    ads.SetLoadFrames(1);
    ads.SetDefaults(LocalAdService::LoadOutcome::Fail, LocalAdService::ShowOutcome::Complete);
    int failures = 0;
    // Declared before it is assigned, because the lambda calls it by name from inside its own
    // failure callback.
    std::function<void()> request;
    request = [&] {
        ads.Load("u", {nullptr, [&](const std::string&, const std::string&) {
                           // Failures 1 and 2 ask again from inside the service's own Tick and
                           // failure 3 stops, so ten ticks see just three loads.
                           if (++failures < 3) request();
                       }});
    };
    request();
    Tick(ads, 10);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(ads.LoadRequests(), 3);
}

TEST(LocalAdService, InitialisesOnTheNextFrameOrFailsWhenScripted) {
    for (bool fails : {false, true}) {
        // A new service for each case, so the second doesn't start out initialised by the first.
        LocalAdService ads;
        ads.SetInitializationFails(fails);
        std::string outcome;
        ads.Initialize("game", false, {[&] { outcome = "ok"; }, [&](const std::string&) { outcome = "failed"; }});
        EXPECT_FALSE(ads.IsInitialized());
        ads.Tick();
        EXPECT_EQ(ads.IsInitialized(), !fails);
        EXPECT_EQ(outcome, fails ? "failed" : "ok");
    }
}

}  // namespace
