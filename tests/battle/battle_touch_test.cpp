// One finger on the battlefield: taps select heroes and walk them, a quick second tap asks for information, and
// nothing reacts outside the heroes' turn, with two fingers or just after an information window closed.
#include <gtest/gtest.h>

#include "actors/controllers/FllowCamera.h"
#include "battle/SelectUnitManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "support/GridScene.h"
#include "ui/WindowsAction.h"

namespace {

using A = AttrConstan;
using grid_scene::GridScene;

constexpr int kHero = 1;
constexpr int kOtherHero = 2;
constexpr int kEnemy = 3;
constexpr float kFrame = 0.05f;

// Every test starts in the heroes' turn with kHero selected at {1, 1}, a second hero at {1, 4} and
// an enemy at {5, 5}, all idle.
class BattleTouchTest : public ::testing::Test {
protected:
    BattleTouchTest() {
        for (engine::Object* tile : scene.grid.gameObject().children()) {
            tile->SetLayer(Constant::Get().ILayer_Platform);
            // A flat box as wide as one cell gives each tile a surface of its own for a tap to
            // land on.
            tile->AddComponent<engine::BoxCollider>().size = glm::vec3(1.0f, 0.1f, 1.0f);
        }
        auto& eye = scene.world.CreateObject("camera");
        eye.transform().SetPosition(glm::vec3(3.5f, 12.0f, 3.5f));
        // The view goes straight down, parallel to the Y axis, so Z has to serve as the up
        // direction; with Y the camera's orientation would be undefined.
        eye.transform().LookAt(glm::vec3(3.5f, 0.0f, 3.5f), glm::vec3(0.0f, 0.0f, 1.0f));
        camera = &eye.AddComponent<engine::Camera>();
        auto& rig = scene.world.CreateObject("rig").AddComponent<FllowCamera>();
        rig.sceneCamrea = camera;
        rig.cardCamera = camera;
        scene.world.CreateObject("hud").AddComponent<WindowsAction>();
        select = &scene.world.CreateObject("select").AddComponent<SelectUnitManager>();
        hero = AtRest(scene.HeroAt(kHero, {1, 1}));
        other = AtRest(scene.HeroAt(kOtherHero, {1, 4}));
        AtRest(scene.EnemyAt(kEnemy, {5, 5}));
        scene.turnLoop.et = EventTime::YourRoundStart;
        Frame();
        select->TrySwitchCharacter(PublicDataManager::FindController(kHero), false);
    }

    template <class U>
    std::shared_ptr<U> AtRest(std::shared_ptr<U> unit) {
        // The unit must already have a controller under its id, because the lookup is dereferenced
        // at once.
        auto& mono = *PublicDataManager::FindController(unit->objInstanceId);
        mono.CurrentCharacterState = CharacterState::Idle;
        mono.gameObject().SetLayer(Constant::Get().ILayer_Player);
        // Three points of each let a hero make the short walks below, such as {1, 1} to {1, 3},
        // and still have points left.
        unit->ReplaceStatAttr(A::ActionPoint, 3);
        unit->ReplaceStatAttr(A::MoveSpeed, 3);
        return unit;
    }

    glm::vec2 ScreenOf(glm::ivec2 cell) const {
        return glm::vec2(camera->WorldToScreenPoint(SqGrid::GetPhyPosition(cell.x, cell.y)));
    }

    void Frame() { scene.world.Tick(kFrame); }

    // A finger down on the cell for one frame and up in the next.
    void Tap(glm::ivec2 cell) {
        // A frame runs after the press and another after the release, so the scene sees the finger
        // held. A tap thus takes 0.1 s, and two taps in a row begin 0.1 s apart, well inside the
        // half-second window.
        auto& input = engine::Input::Current();
        input.TouchDown(0, ScreenOf(cell));
        Frame();
        input.TouchUp(0, ScreenOf(cell));
        Frame();
    }

    // Time passes in whole frames. The usual 0.6 s outlasts the double-tap window, so the next tap
    // counts as a first one.
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            Frame();
    }

    // Declared first and so destroyed last: the unit pointers below are released while the scene
    // still exists.
    GridScene scene;
    engine::Camera* camera = nullptr;
    SelectUnitManager* select = nullptr;
    std::shared_ptr<PlayerUnit> hero;
    std::shared_ptr<PlayerUnit> other;
};

TEST_F(BattleTouchTest, ATapOnATileWalksTheHeroAndATapOnAnotherHeroSelectsIt) {
    ASSERT_EQ(select->selectInstanceID, kHero);
    Tap({1, 3});
    // The new cell and the spent point (3 - 1 = 2) show as soon as the tap ends, while the hero is
    // still walking there.
    EXPECT_EQ(GridScene::Cells(kHero), (std::vector<glm::ivec2>{{1, 3}}));
    EXPECT_EQ(GridScene::Live(hero, A::ActionPoint), 2);
    // While it walks it is not at rest, and holds the selection.
    Wait(0.6f);
    Tap({1, 4});
    EXPECT_EQ(select->selectInstanceID, kHero);
    Wait(0.6f);
    Tap({1, 4});
    EXPECT_EQ(select->selectInstanceID, kOtherHero);
}

TEST_F(BattleTouchTest, AQuickSecondTapAsksForInformationInsteadOfActing) {
    engine::LogCapture log;
    Tap({1, 4});
    ASSERT_EQ(select->selectInstanceID, kOtherHero);
    EXPECT_FALSE(log.Contains("Double Click"));
    Tap({1, 4});
    EXPECT_TRUE(log.Contains("Double Click"));
    // A quick second tap on an empty tile opens nothing, and the tap after it is a first tap again.
    Wait(0.6f);
    // A fresh capture is needed, as the first one already holds the words from the double tap
    // above.
    engine::LogCapture later;
    Tap({3, 4});
    EXPECT_EQ(GridScene::Cells(kOtherHero), (std::vector<glm::ivec2>{{3, 4}}));
    // The three taps begin at 0, 0.1 and 0.2 s. This one is the quick second tap after {3, 4}, so
    // the last is a first tap again, although it repeats the same tile.
    Tap({2, 3});
    Tap({2, 3});
    EXPECT_FALSE(later.Contains("Double Click"));
}

// The double tap is a gesture of the hand: its window is the same half second of real time at every battle speed.
TEST_F(BattleTouchTest, TwoTapsOpenTheInformationByTheirRealGapAtEveryBattleSpeed) {
    struct Case {
        float speed;
        float gap;
        bool opens;
    };
    // The telling rows are those where scaled time would give another answer: 0.3 s at speed 2 is
    // 0.6 s of battle time, and at speed 3 it is 0.9 s, yet both must open.
    const Case cases[] = {
        {1.0f, 0.12f, true}, {1.0f, 0.3f, true},  {1.0f, 0.6f, false}, {2.0f, 0.12f, true}, {2.0f, 0.3f, true},
        {2.0f, 0.6f, false}, {3.0f, 0.12f, true}, {3.0f, 0.3f, true},  {3.0f, 0.6f, false},
    };
    constexpr float kRealFrame = 0.01f;
    auto& input = engine::Input::Current();
    // Computed once for all cases, which relies on the hero staying on its cell throughout.
    const glm::vec2 at = ScreenOf({1, 1});
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << test.speed << ", taps " << test.gap << " s apart");
        // A full second at normal speed keeps the last tap of one case from pairing with the first
        // tap of the next.
        scene.world.clock().SetTimeScale(1.0f);
        Wait(1.0f);
        scene.world.clock().SetTimeScale(test.speed);
        engine::LogCapture log;
        float since = 0.0f;
        input.TouchDown(0, at);
        // Half a frame of slack absorbs float rounding: for a gap of 0.12 the loop stops at 0.115,
        // after exactly 12 frames. The finger lifts after the first of them, so the gap runs from
        // press to press.
        for (; since < test.gap - kRealFrame / 2; since += kRealFrame) {
            scene.world.Tick(kRealFrame);
            if (since < kRealFrame) input.TouchUp(0, at);
        }
        input.TouchDown(0, at);
        scene.world.Tick(kRealFrame);
        input.TouchUp(0, at);
        scene.world.Tick(kRealFrame);
        EXPECT_EQ(log.Contains("Double Click"), test.opens);
    }
    scene.world.clock().SetTimeScale(1.0f);
}

TEST_F(BattleTouchTest, NothingReactsOutsideTheHeroesTurnWithTwoFingersOrRightAfterAWindowClosed) {
    scene.turnLoop.et = EventTime::EnemyRoundStart;
    Tap({1, 2});
    EXPECT_EQ(GridScene::Cells(kHero), (std::vector<glm::ivec2>{{1, 1}}));
    scene.turnLoop.et = EventTime::YourRoundStart;
    Wait(0.6f);
    auto& input = engine::Input::Current();
    input.TouchDown(0, ScreenOf({1, 2}));
    // Both fingers go down before the frame runs, so no frame sees a single finger that could pass
    // for a tap.
    input.TouchDown(1, ScreenOf({5, 5}));
    Frame();
    input.TouchUp(0, ScreenOf({1, 2}));
    input.TouchUp(1, ScreenOf({5, 5}));
    Frame();
    EXPECT_EQ(GridScene::Cells(kHero), (std::vector<glm::ivec2>{{1, 1}}));
    // The tap's 0.1 s falls wholly within this 0.3 s, and the wait after it outlasts the rest.
    select->invalidTime = 0.3f;
    Tap({1, 2});
    EXPECT_EQ(GridScene::Cells(kHero), (std::vector<glm::ivec2>{{1, 1}}));
    Wait(0.6f);
    // The same tap now walks the hero, which proves that {1, 2} was reachable and that the earlier
    // taps failed only because of their conditions.
    Tap({1, 2});
    EXPECT_EQ(GridScene::Cells(kHero), (std::vector<glm::ivec2>{{1, 2}}));
}

TEST_F(BattleTouchTest, InAHandModeHeroesDoNotSwitchButTilesStillWalk) {
    select->state = SelectState::DiscardCard;
    Tap({1, 4});
    EXPECT_EQ(select->selectInstanceID, kHero);
    Wait(0.6f);
    Tap({2, 1});
    EXPECT_EQ(GridScene::Cells(kHero), (std::vector<glm::ivec2>{{2, 1}}));
}

TEST_F(BattleTouchTest, AnEnemyIsSelectedByATapButNeverWalked) {
    Tap({5, 5});
    // Stops the test here on failure, since with a hero still selected the enemy staying put would
    // prove nothing.
    ASSERT_EQ(select->selectInstanceID, kEnemy);
    Wait(0.6f);
    // The neighbouring cell is free and the enemy has points and speed from AtRest, so neither
    // distance nor cost explains why it stays.
    Tap({5, 4});
    EXPECT_EQ(GridScene::Cells(kEnemy), (std::vector<glm::ivec2>{{5, 5}}));
}

}  // namespace
