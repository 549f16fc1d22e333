/*
 * Checks that ServicesHost connects the ad service, the canvas and the activity bridge to the
 * frames of a World. The fixture installs a LocalAdService, builds a canvas with the host below it
 * and moves everything on with world.Tick; the tests never tick the service themselves. Loads, the
 * placeholder of a running ad and the activity's answers are all checked by their effect after a
 * known number of frames.
 */
#include "engine/services/services_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_text.h"
#include "engine/services/activity_bridge.h"
#include "engine/services/ad_service.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

class ServicesHostTest : public ::testing::Test {
protected:
    ServicesHostTest() {
        auto service = std::make_unique<LocalAdService>();
        // AdService takes ownership below; the plain pointer is kept so that the tests can still
        // reach the local service.
        ads = service.get();
        ads->SetLoadFrames(2);
        ads->SetShowFrames(3);
        AdService::Install(std::move(service));
        ui::CanvasSystem::Current().SetScreenSize({1920, 1080});
        root = &world.CreateObject("Canvas");
        root->AddComponent<ui::RectTransform>();
        canvas = &root->AddComponent<ui::Canvas>();
        host = &world.CreateObject("Services", root).AddComponent<ServicesHost>();
    }
    // The body runs before the members are destroyed, so both services are uninstalled by the time
    // the world and its host go. Installation is global, and the next test must not inherit it.
    ~ServicesHostTest() override {
        AdService::Install(nullptr);
        ActivityBridge::Install(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Tick(1.0f / 60.0f);
    }

    World world;
    LocalAdService* ads = nullptr;
    Object* root = nullptr;
    ui::Canvas* canvas = nullptr;
    ServicesHost* host = nullptr;
};

TEST_F(ServicesHostTest, AnAdShowsAPlaceholderThatTakesEveryTouchUntilItEnds) {
    bool rewarded = false;
    ads->Load("Rewarded_Android", {});
    Frames(2);
    ASSERT_TRUE(ads->IsReady("Rewarded_Android"));
    ads->Show("Rewarded_Android", {nullptr, nullptr, nullptr, [&](const std::string&, AdCompletion how) {
                                       rewarded = how == AdCompletion::Completed;
                                   }});
    Frames(1);
    ASSERT_NE(host->placeholder(), nullptr);
    EXPECT_TRUE(host->placeholder()->activeSelf());
    // The middle of the 1920 x 1080 screen. The hit may be a part of the placeholder, hence the
    // check with IsChildOf.
    Object* hit = canvas->Raycast({960, 540});
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(*host->placeholder()));
    Frames(3);
    EXPECT_TRUE(rewarded);
    EXPECT_FALSE(host->placeholder()->activeSelf());
    EXPECT_EQ(canvas->Raycast({960, 540}), nullptr);
}

// The stand-in shows the words the game gives it at the moment an ad starts, and never the ad's unit id.
TEST_F(ServicesHostTest, ThePlaceholderShowsTheGivenWordsAndNoUnitId) {
    std::string heading = "Werbung";
    host->placeholderTexts = [&] { return ServicesHost::PlaceholderTexts{heading, "Gleich vorbei."}; };
    const auto shownWords = [&] {
        std::vector<std::string> words;
        for (const char* path : {"Panel/Title", "Panel/Line"}) {
            const Object* label = host->placeholder()->FindChild(path);
            const auto* text = label ? label->GetComponent<ui::Text>() : nullptr;
            // A missing label gives a word that matches nothing expected, so the comparison fails
            // with readable output.
            words.push_back(text ? text->text() : "(none)");
        }
        return words;
    };
    for (const char* expected : {"Werbung", "Reklama"}) {
        ads->Load("Rewarded_Android", {});
        Frames(2);
        ads->Show("Rewarded_Android", {});
        Frames(1);
        ASSERT_NE(host->placeholder(), nullptr);
        EXPECT_EQ(shownWords(), (std::vector<std::string>{expected, "Gleich vorbei."}));
        // Changed while the current ad is still on screen: the second round can show the new word
        // only if the host asks again when an ad starts.
        heading = "Reklama";
        Frames(3);
    }
}

TEST_F(ServicesHostTest, PumpsTheActivitysAnswersEachFrame) {
    auto scripted = std::make_unique<ScriptedActivity>();
    // Taken before the move, since the bridge owns the activity afterwards.
    ScriptedActivity& activity = *scripted;
    ActivityBridge::Install(std::move(scripted));
    int answers = 0;
    // Adds 1 for this method name and 0 for any other.
    activity.SetReceiver([&](std::string_view method) { answers += method == "AndroidRewardedShowAdComplete"; });
    activity.Send("AndroidRewardedShowAdComplete");
    EXPECT_EQ(answers, 0);
    Frames(1);
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace engine
