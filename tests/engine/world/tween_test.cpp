// Tweens: timing, owners, paths, shakes, sequences, and callbacks that change tweens mid-walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/object.h"
#include "engine/world/tween.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Used for values part of the way through a tween. End values are mostly compared exactly, since a
// finished tween is expected to land on its target.
constexpr float kTolerance = 1e-4f;

// An empty component that can own a tween and be destroyed on its own while its object lives on.
class Marker : public ComponentBase<Marker> {};

class TweenTest : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary, so frames add up to 0.25 or 0.5 without error and
    // a tween ends on the expected frame.
    void Frame(float seconds = 0.125f) { world.Tick(seconds); }
    World world;
};

TEST_F(TweenTest, EasesStartAtZeroAndEndAtOne) {
    const Ease eases[] = {Ease::Linear,      Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                          Ease::InCubic,     Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,
                          Ease::OutBack,     Ease::InOutBack, Ease::InBounce,   Ease::OutBounce,
                          Ease::InOutBounce, Ease::InSine,    Ease::OutSine,    Ease::InOutSine};
    for (Ease ease : eases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // The exact check at 1 would also pass for a curve that jumps there at the last moment.
        // Just before the end, the value must already be within 0.02.
        EXPECT_NEAR(Evaluate(ease, 0.999f), 1.0f, 0.02f) << "continuous at the end";
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f) << "overshoots";
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.0f / 2.75f), 1.0f, kTolerance) << "first bounce touches the floor";
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.5f), 0.5f, kTolerance);
}

TEST_F(TweenTest, AZeroLengthTweenCompletesOnALaterUpdateNeverInTheCall) {
    float value = 0.0f;
    bool done = false;
    // OnComplete is attached after TweenValue has returned, so a tween that finished inside that
    // call would have no callback to run yet.
    TweenValue(0.0f, 1.0f, 0.0f, [&value](float v) { value = v; }).OnComplete([&done] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_EQ(value, 0.0f);
    Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, MovesTakeTheirTimeEaseAndDelay) {
    Object& card = CreateObject("Card");
    card.transform().SetPosition({0, 0, 0});
    int completions = 0;
    // The delay takes two frames of 0.125 s and the move four more, one unit each. The card is
    // thus at x = 1 after the third frame, at 3 after the fifth and at 4 after the sixth.
    Tween move = TweenMove(card.transform(), {4, 0, 0}, 0.5f).SetDelay(0.25f).OnComplete([&] { ++completions; });
    EXPECT_FLOAT_EQ(move.duration(), 0.5f);
    Frame();
    Frame();
    EXPECT_EQ(card.transform().position().x, 0.0f) << "still in its delay";
    Frame();
    EXPECT_NEAR(card.transform().position().x, 1.0f, kTolerance);
    Frame();
    Frame();
    EXPECT_NEAR(card.transform().position().x, 3.0f, kTolerance);
    Frame();
    EXPECT_EQ(card.transform().position().x, 4.0f);
    EXPECT_FALSE(move.IsActive());
    // One more frame after the end, to show that completion is not reported twice.
    Frame();
    EXPECT_EQ(completions, 1);

    Object& child = CreateObject("Child", &card);
    TweenLocalMove(child.transform(), {0, 2, 0}, 0.25f).SetEase(Ease::OutBack);
    TweenScale(child.transform(), 0.0f, 0.25f);
    Frame();
    // Halfway through, a linear move would stand at exactly 1. OutBack is ahead of that, and the
    // next frame must still bring it to exactly 2.
    EXPECT_GT(child.transform().localPosition().y, 1.0f);
    Frame();
    EXPECT_EQ(child.transform().localPosition(), glm::vec3(0, 2, 0));
    EXPECT_EQ(child.transform().position(), glm::vec3(4, 2, 0));
    EXPECT_EQ(child.transform().localScale(), glm::vec3(0.0f));
}

TEST_F(TweenTest, RotationTakesTheShortWay) {
    Object& unit = CreateObject("Unit");
    unit.transform().SetEulerAngles({0, 350, 0});
    // From 350 to 10 is 20 degrees one way and 340 the other, so the halfway point tells which way
    // was taken.
    TweenRotate(unit.transform(), glm::vec3(0, 10, 0), 0.25f);
    Frame();
    EXPECT_NEAR(unit.transform().eulerAngles().y, 0.0f, 0.01f) << "through 0, not back through 180";
    Frame();
    EXPECT_NEAR(unit.transform().eulerAngles().y, 10.0f, 0.01f);
}

TEST_F(TweenTest, TheOwnersDestructionKillsItsTweensButDeactivationDoesNot) {
    Object& map = CreateObject("Map");
    Object& button = CreateObject("Button", &map);
    auto& marker = button.AddComponent<Marker>();
    float byComponent = 0.0f;
    // Owned by the component, while the move on the next line concerns the object's transform.
    // Destroying the component must therefore end this tween and leave the object's moves alone.
    TweenValue(0.0f, 1.0f, 0.5f, [&](float v) { byComponent = v; }).SetOwner(marker);
    Tween slide = TweenLocalMove(button.transform(), {0, 1, 0}, 0.25f);
    map.SetActive(false);
    Frame();
    Frame();
    EXPECT_EQ(button.transform().localPosition().y, 1.0f) << "a hidden button still slides home";
    EXPECT_FALSE(slide.IsActive());

    Tween second = TweenLocalMove(button.transform(), {0, 5, 0}, 1.0f);
    Destroy(&marker);
    Frame();
    // Read after a frame has gone by, so the destruction has taken effect. Only three of the
    // tween's four frames have passed by now, so one that was still alive would change the value
    // in the next frame.
    const float frozen = byComponent;
    Frame();
    EXPECT_EQ(byComponent, frozen);
    EXPECT_TRUE(second.IsActive());
    Destroy(&button);
    Frame();
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(world.tweens().count(), 0u);
}

TEST_F(TweenTest, KillWithOrWithoutCompletionAndKillAllOfAnOwner) {
    Object& object = CreateObject("Object");
    int done = 0;
    Tween a = TweenLocalMove(object.transform(), {2, 0, 0}, 1.0f).OnComplete([&] { ++done; });
    Frame();
    a.Kill(false);
    Frame();
    EXPECT_EQ(done, 0);
    // One frame is an eighth of the second, and an eighth of the 2 units is 0.25. A kill without
    // completion leaves the object where it had got to.
    EXPECT_NEAR(object.transform().localPosition().x, 0.25f, kTolerance);

    Tween b = TweenLocalMove(object.transform(), {2, 0, 0}, 1.0f).OnComplete([&] { ++done; });
    // The move has not run a single frame, yet a kill with completion must put the object at its
    // target and call OnComplete before it returns.
    b.Kill(true);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(object.transform().localPosition().x, 2.0f);
    b.Kill(true);
    EXPECT_EQ(done, 1) << "a dead tween ignores calls";

    TweenScale(object.transform(), 3.0f, 1.0f).OnComplete([&] { ++done; });
    TweenValue(0, 1, 1.0f, [](float) {}).SetOwner(object).OnComplete([&] { ++done; });
    // Both tweens above belong to the object, the second through SetOwner, since a value tween
    // names no object itself. Completing the two takes the count from 1 to 3.
    KillTweens(object, true);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(object.transform().localScale(), glm::vec3(3.0f));
    EXPECT_EQ(world.tweens().count(), 0u);
}

TEST_F(TweenTest, APathReportsEachWaypointOnceAlsoWhenOneFrameCrossesSeveral) {
    Object& hero = CreateObject("Hero");
    std::vector<int> reported;
    bool done = false;
    const std::vector<glm::vec3> path = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    // The hero starts at the origin, so the path is 4 units long and runs at 10 units a second.
    // Frames ending at 0.025, 0.225 and 0.425 s put it at 0.25, at 2.25 and at the end.
    TweenPath(hero.transform(), path, 0.4f).OnWaypoint([&](int i) { reported.push_back(i); }).OnComplete([&] {
        done = true;
    });
    Frame(0.025f);
    EXPECT_EQ(reported, std::vector<int>{0}) << "0 as it sets off";
    EXPECT_NEAR(hero.transform().position().x, 0.25f, kTolerance);
    Frame(0.2f);
    // Number 1 is reported on passing the first point, at x = 1, and 2 on passing the second.
    // Numbers crossed in one frame must come singly and in order.
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2})) << "a long frame crosses two waypoints";
    EXPECT_NEAR(hero.transform().position().x, 2.25f, kTolerance);
    Frame(0.2f);
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3, 4})) << "the count on arrival";
    EXPECT_EQ(hero.transform().position(), glm::vec3(4, 0, 0));
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, APathOfUnevenSegmentsKeepsItsTotalTime) {
    Object& hero = CreateObject("Hero");
    TweenPath(hero.transform(), {{1, 0, 0}, {1, 0, 3}}, 0.5f);
    Frame(0.25f);
    // The segments are 1 and 3 long, so half the time covers 2 of the 4 units: the whole first
    // segment and one unit of the second. Equal time per segment would still leave z at 0 here.
    EXPECT_NEAR(hero.transform().position().z, 1.0f, kTolerance) << "even speed over the length";
    Frame(0.25f);
    EXPECT_EQ(hero.transform().position(), glm::vec3(1, 0, 3));
}

TEST_F(TweenTest, AShakeEndsWhereItStarted) {
    Object& camera = CreateObject("Camera");
    camera.transform().SetLocalPosition({1, 2, 3});
    TweenShake(camera.transform(), 0.5f, glm::vec3(0.5f), 20, 90.0f, true);
    bool moved = false;
    for (int i = 0; i < 3; ++i) {
        Frame(0.1f);
        // Gathered over three frames, so that a shake which happens to pass through its starting
        // point in one of them does not fail the test.
        moved = moved || camera.transform().localPosition() != glm::vec3(1, 2, 3);
    }
    EXPECT_TRUE(moved);
    // Brings the total to about 0.6 s, past the shake's 0.5 s. The comparison after it is exact,
    // so no offset may remain.
    Frame(0.3f);
    EXPECT_EQ(camera.transform().localPosition(), glm::vec3(1, 2, 3));
}

TEST(ShakeTest, EachRunOfTheGameShakesAlike) {
    auto run = [] {
        // Each run builds its own world and drops it at the end. Equal paths then mean that the
        // shake's course does not depend on anything left over from an earlier world.
        World world;
        TweenValue(0, 1, 1.0f, [](float) {});
        Object& camera = CreateObject("Camera");
        TweenShake(camera.transform(), 0.5f, glm::vec3(1.0f));
        std::vector<glm::vec3> path;
        for (int i = 0; i < 4; ++i) {
            world.Tick(0.1f);
            path.push_back(camera.transform().localPosition());
        }
        return path;
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
}

TEST_F(TweenTest, ASequenceRunsAppendsJoinsIntervalsAndCallbacksInOrder) {
    Object& card = CreateObject("Card");
    std::vector<std::string> log;
    Sequence sequence = MakeSequence();
    // The joined scale starts together with the move and lasts longer, until 0.5 s. The interval
    // begins after it and ends at 0.75 s, where the callback runs, and the last move fills the
    // time up to 1 s.
    sequence.Append(TweenLocalMove(card.transform(), {1, 0, 0}, 0.25f).OnComplete([&] { log.push_back("moved"); }))
        .Join(TweenScale(card.transform(), 2.0f, 0.5f).OnComplete([&] { log.push_back("scaled"); }))
        .AppendInterval(0.25f)
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(TweenLocalMove(card.transform(), {1, 1, 0}, 0.25f));
    sequence.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(sequence.duration(), 1.0f);
    EXPECT_EQ(world.tweens().count(), 1u) << "the parts belong to the sequence";
    Frame(0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"moved"});
    Frame(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "scaled"}));
    Frame(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "scaled", "callback"}));
    // The second move begins just as this frame ends, so it has not lifted the card yet.
    EXPECT_NEAR(card.transform().localPosition().y, 0.0f, kTolerance);
    Frame(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "scaled", "callback", "done"}));
    EXPECT_EQ(card.transform().localPosition(), glm::vec3(1, 1, 0));
}

TEST_F(TweenTest, CallbacksThatStartOrKillTweensDuringTheWalkAreSafe) {
    Object& card = CreateObject("Card");
    std::vector<std::string> log;
    // Declared before the tween that kills it, because the callback captures it by reference. It
    // is assigned below, before the first frame runs the callback.
    Tween victim;
    TweenValue(0, 1, 0.0f, [](float) {}).OnComplete([&] {
        // This callback runs while the world is going through its tweens. The victim's turn is
        // still to come in that same pass, and it must not get one.
        victim.Kill();
        log.push_back("killer");
        // A tween made during the pass waits for the next frame even with no delay, so "chained"
        // is absent after the first.
        Delay(0.0f, [&] { log.push_back("chained"); });
        // Ends the scale tween below before it has moved, which is why the card's scale is still
        // exactly 1 after the frame.
        KillTweens(card);
    });
    victim = TweenValue(0, 1, 1.0f, [&](float) { log.push_back("victim"); });
    TweenScale(card.transform(), 2.0f, 1.0f);
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"killer"}) << "made later, killed before its turn";
    EXPECT_EQ(card.transform().localScale(), glm::vec3(1.0f));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"killer", "chained"}));
}

TEST_F(TweenTest, SetterTweensForFadesAndAnchoredMoves) {
    float alpha = 1.0f;
    glm::vec2 anchor(0.0f, 0.0f);
    TweenFade([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.25f);
    TweenAnchoredMove([&] { return anchor; }, [&](glm::vec2 p) { anchor = p; }, {100.0f, 50.0f}, 0.25f);
    alpha = 0.5f;  // read when the tween starts, not when it is made
    Frame();
    // Half of the fade from 0.5 to 0 gives 0.25. Had the starting value been read when the tween
    // was made, the result would be 0.5.
    EXPECT_NEAR(alpha, 0.25f, kTolerance);
    EXPECT_NEAR(anchor.x, 50.0f, kTolerance);
    Frame();
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(anchor, glm::vec2(100.0f, 50.0f));
}

TEST_F(TweenTest, TimeScaleSpeedsTweensUp) {
    float value = 0.0f;
    world.clock().SetTimeScale(2.0f);
    TweenValue(0, 1, 1.0f, [&](float v) { value = v; });
    Frame(0.25f);
    // A quarter of a second at double speed is half a second of game time, half of the tween's
    // length.
    EXPECT_NEAR(value, 0.5f, kTolerance);
}

}  // namespace
}  // namespace engine
