// The battle camera under the player's fingers: which drags pan, which turn, what a pinch does, and that every
// gesture waits for its switch in the settings and for the battle to start.
#include <gtest/gtest.h>

#include <string>

#include "actors/controllers/FllowCamera.h"
#include "actors/controllers/FreeCameraController.h"
#include "engine/platform/input.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/temp_folder.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kY = 300.0f;

class CameraRig {
public:
    CameraRig() {
        // The switches live in a store of this test's own, never in the player's settings.
        engine::Settings::UseFile(folder / "settings.json");
        engine::Screen::SetSize({1280.0f, 720.0f});
        auto& rig = world.CreateObject("rig");
        auto& cards = world.CreateObject("cards", &rig);
        cards.AddComponent<engine::Camera>();
        auto& follow = rig.AddComponent<FllowCamera>();
        follow.cardCamera = engine::Handle<engine::Camera>(cards.GetComponent<engine::Camera>());
        auto& cameraObject = world.CreateObject("camera");
        cameraObject.transform().SetPosition({0, 6, -8});
        cameraObject.transform().LookAt(glm::vec3(0, 2, 0));
        cameraObject.AddComponent<engine::Camera>();
        camera = &cameraObject.AddComponent<FreeCameraController>();
        world.Tick(kFrame);
        start = cameraObject.transform().position();
    }
    ~CameraRig() { engine::Settings::UseFile(""); }

    static void Allow(const char* setting) { engine::Settings::SetInt(setting, 1); }

    // One finger put down at `from`, moved by `step` for `moves` frames, then lifted.
    void Drag(glm::vec2 from, glm::vec2 step, int moves) {
        engine::Input& input = engine::Input::Current();
        input.TouchDown(1, from);
        world.Tick(kFrame);
        glm::vec2 at = from;
        for (int i = 0; i < moves; ++i) {
            at += step;
            input.TouchMove(1, at);
            world.Tick(kFrame);
        }
        input.TouchUp(1, at);
        world.Tick(kFrame);
    }

    engine::testing::TempFolder folder;
    engine::World world;
    FreeCameraController* camera = nullptr;
    glm::vec3 start{0.0f};
};

struct DragCase {
    const char* what;
    float startX;
    glm::vec2 step;
    bool pans;
    float turnedBy;
};

class Drags : public ::testing::TestWithParam<DragCase> {};

TEST_P(Drags, ALeftQuarterDragPansARightQuarterDragTurnsAndTheMiddleDoesNothing) {
    const DragCase& c = GetParam();
    CameraRig rig;
    CameraRig::Allow(FreeCameraController::kMoveSetting);
    CameraRig::Allow(FreeCameraController::kRotateSetting);
    rig.camera->SetDefalut(true);
    const glm::vec3 goal = rig.camera->targetLookAt;
    const float yaw = rig.camera->euler.x;
    rig.Drag({c.startX, kY}, c.step, 2);
    EXPECT_EQ(rig.camera->targetLookAt != goal, c.pans);
    EXPECT_FLOAT_EQ(rig.camera->euler.x - yaw, c.turnedBy);
}

// A drag that turns steps 25 degrees a frame whatever it moved; one that moves only upwards turns back.
INSTANTIATE_TEST_SUITE_P(Camera, Drags,
                         ::testing::Values(DragCase{"pan", 300, {10, 0}, true, 0},
                                           DragCase{"turn right", 960, {5, 0}, false, 50},
                                           DragCase{"turn upwards", 1000, {0, 8}, false, -50},
                                           DragCase{"middle", 640, {10, 0}, false, 0}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST(BattleCamera, GesturesWaitForTheirSwitchesAndForTheBattle) {
    CameraRig rig;
    rig.camera->SetDefalut(true);
    rig.Drag({100, kY}, {10, 0}, 3);
    rig.Drag({1100, kY}, {10, 0}, 3);
    EXPECT_EQ(rig.camera->targetLookAt, glm::vec3(0, 2, 0));
    CameraRig::Allow(FreeCameraController::kMoveSetting);
    rig.camera->SetDefalut(false);
    rig.Drag({100, kY}, {10, 0}, 3);
    EXPECT_EQ(rig.camera->targetLookAt, glm::vec3(0, 2, 0));
    EXPECT_FALSE(FllowCamera::Instance->cardCamera->gameObject().activeSelf());
}

TEST(BattleCamera, APanStopsAtTheBoundsAndMovesCameraAndPivotOnlyByWhatFitted) {
    CameraRig rig;
    CameraRig::Allow(FreeCameraController::kMoveSetting);
    rig.camera->SetDefalut(true);
    rig.camera->moveBounds = 0.5f;
    rig.Drag({100, kY}, {200, 0}, 1);
    EXPECT_NEAR(std::abs(rig.camera->targetLookAt.x), 0.5f, 1e-4f);
    EXPECT_NEAR(std::abs(rig.camera->target->transform().position().x), 0.5f, 1e-4f);
}

// A drag is the player's hand, not the battle's clock: at every battle speed it moves the board as far.
TEST(BattleCamera, APanMovesAsFarAtEveryBattleSpeed) {
    glm::vec3 moved[3];
    for (int speed = 1; speed <= 3; ++speed) {
        CameraRig rig;
        CameraRig::Allow(FreeCameraController::kMoveSetting);
        rig.camera->SetDefalut(true);
        rig.camera->moveSpeed = -0.05f;
        const glm::vec3 goal = rig.camera->targetLookAt;
        rig.world.clock().SetTimeScale(static_cast<float>(speed));
        rig.Drag({100, kY}, {6, 4}, 5);
        moved[speed - 1] = rig.camera->targetLookAt - goal;
    }
    // The camera's height, which scales the step, eases by physics steps, of which a fast battle runs more.
    const float tolerance = glm::length(moved[0]) * 0.05f;
    EXPECT_GT(glm::length(moved[0]), 0.01f);
    EXPECT_NEAR(glm::distance(moved[1], moved[0]), 0.0f, tolerance) << "2x";
    EXPECT_NEAR(glm::distance(moved[2], moved[0]), 0.0f, tolerance) << "3x";
}

TEST(BattleCamera, SpreadingFingersBringsTheGoalCloseAndTheCameraEasesTowardsIt) {
    CameraRig rig;
    CameraRig::Allow(FreeCameraController::kZoomSetting);
    rig.camera->SetDefalut(true);
    rig.camera->targetDist = 10;
    engine::Input& input = engine::Input::Current();
    input.TouchDown(1, {500, kY});
    input.TouchDown(2, {700, kY});
    rig.world.Tick(kFrame);
    for (float spread : {10.0f, 20.0f}) {
        input.TouchMove(1, {500 - spread, kY});
        input.TouchMove(2, {700 + spread, kY});
        rig.world.Tick(kFrame);
    }
    EXPECT_FLOAT_EQ(rig.camera->targetDist, rig.camera->minDist);
    const float before = rig.camera->distance;
    rig.camera->FixedUpdate();
    EXPECT_NEAR(rig.camera->distance, 0.7f * rig.camera->minDist + 0.3f * before, 1e-4f);
    input.TouchUp(1, {480, kY});
    input.TouchUp(2, {720, kY});
    rig.world.Tick(kFrame);
}

TEST(BattleCamera, TheEndOfABattleResetsThePoseAndTurnsTheCardCameraOff) {
    CameraRig rig;
    CameraRig::Allow(FreeCameraController::kMoveSetting);
    rig.camera->SetDefalut(true);
    EXPECT_TRUE(FllowCamera::Instance->cardCamera->gameObject().activeSelf());
    rig.Drag({100, kY}, {30, 10}, 4);
    rig.world.Tick(0.5f);
    ASSERT_GT(glm::distance(rig.camera->transform().position(), rig.start), 0.01f);
    rig.camera->SetDefalut(false);
    EXPECT_NEAR(glm::distance(rig.camera->transform().position(), rig.start), 0, 1e-4f);
    EXPECT_EQ(rig.camera->targetLookAt, glm::vec3(0, 2, 0));
    EXPECT_FALSE(FllowCamera::Instance->cardCamera->gameObject().activeSelf());
}

// Callers ask the camera to focus a walking enemy, a summon or the grid's centre; the camera keeps the aim the
// player gave it, and a restoring call neither resets it nor changes whether the player may move it.
TEST(BattleCamera, AskingToLookAtAPointKeepsThePlayersAim) {
    CameraRig rig;
    CameraRig::Allow(FreeCameraController::kMoveSetting);
    rig.camera->SetDefalut(true);
    rig.Drag({100, kY}, {30, 10}, 4);
    rig.world.Tick(0.5f);
    const glm::vec3 position = rig.camera->transform().position();
    const glm::vec3 goal = rig.camera->targetLookAt;
    const float dist = rig.camera->targetDist;
    ASSERT_GT(glm::distance(position, rig.start), 0.01f);
    for (bool restore : {false, true}) {
        rig.camera->SetLookAt({7, 0, -5}, restore);
        rig.world.Tick(0.5f);
        EXPECT_NEAR(glm::distance(rig.camera->transform().position(), position), 0, 1e-4f) << restore;
        EXPECT_EQ(rig.camera->targetLookAt, goal) << restore;
        EXPECT_FLOAT_EQ(rig.camera->targetDist, dist) << restore;
        EXPECT_TRUE(rig.camera->allowOperation) << restore;
    }
}

}  // namespace
