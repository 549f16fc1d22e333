#include "engine/services/activity_bridge.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

TEST(ActivityBridge, TheDesktopAnswersThatNoActivityIsThere) {
    engine::DesktopActivity desktop;
    engine::LogCapture log;
    EXPECT_FALSE(desktop.Reached());
    EXPECT_FALSE(desktop.Call("rewardedAdIsLoadSuccess").has_value());
    EXPECT_TRUE(log.Contains("rewardedAdIsLoadSuccess"));
}

TEST(ActivityBridge, AScriptedActivityAnswersByNameAndCallsBackOnTheNextPump) {
    engine::ScriptedActivity activity;
    std::vector<std::string> received;
    activity.SetReceiver([&](std::string_view method) { received.emplace_back(method); });
    activity.Answer("rewardedAdIsLoadSuccess", "Loading");
    activity.On("rewardedAdLoad", [](engine::ScriptedActivity& a) {
        a.Send("AndroidRewardedLoadAdFailed");
        // An empty result from a handled call: the outcome comes later as a message, so an empty
        // optional does not by itself mean an unknown method.
        return std::optional<std::string>();
    });

    EXPECT_TRUE(activity.Reached());
    EXPECT_EQ(activity.Call("rewardedAdIsLoadSuccess"), "Loading");
    EXPECT_FALSE(activity.Call("rewardedAdLoad").has_value());
    EXPECT_TRUE(received.empty()) << "answers arrive on a later frame";
    activity.Pump();
    EXPECT_EQ(received, std::vector<std::string>{"AndroidRewardedLoadAdFailed"});
    activity.Pump();
    EXPECT_EQ(received.size(), 1u);

    engine::LogCapture log;
    // Nothing was prepared for this name: the call gives no value and is logged, yet it still
    // enters the call record.
    EXPECT_FALSE(activity.Call("fcmSDKInit").has_value());
    EXPECT_TRUE(log.Contains("fcmSDKInit"));
    EXPECT_EQ(activity.CallCount("rewardedAdLoad"), 1);
    EXPECT_EQ(activity.Calls().back(), "fcmSDKInit");
}

TEST(ActivityBridge, AReceiverMayCallTheActivityAgain) {
    engine::ScriptedActivity activity;
    activity.On("ping", [](engine::ScriptedActivity& a) {
        a.Send("pong");
        return std::optional<std::string>();
    });
    int pongs = 0;
    activity.SetReceiver([&](std::string_view) {
        // Runs inside Pump and queues a new message from there. The third pong makes no call, so
        // the chain ends at 3 and the spare pumps deliver nothing.
        if (++pongs < 3) activity.Call("ping");
    });
    activity.Call("ping");
    for (int frame = 0; frame < 5; ++frame)
        activity.Pump();
    EXPECT_EQ(pongs, 3);
}

}  // namespace
