// Camera boxes: the hero's camera point is recorded in the box it enters, the record passes to an overlapping
// box once the recorded one is left, and leaving every box keeps the last box's id, half left.
#include <gtest/gtest.h>

#include "data/Constant.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "scene/CamCollider3D.h"
#include "scene/MySceneManager.h"
#include "scene/PropScene.h"

namespace {

using State = PositionManager::ColliderState;

struct CameraBoxes : prop_scene::PropScene {
    CamCollider3D& Box(const char* name, float x) {
        auto& object = world.CreateObject(name);
        object.transform().SetPosition({x, 0, 0});
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {4, 4, 4};
        return object.AddComponent<CamCollider3D>();
    }
    engine::Object& Point(std::string_view tag, std::string_view layer) {
        auto& object = world.CreateObject("point");
        object.SetTag(std::string(tag));
        object.SetLayer(Constant::NameToLayer(layer));
        object.transform().SetPosition({-10, 0, 0});
        object.AddComponent<engine::SphereCollider>().radius = 0.1f;
        object.AddComponent<PositionManager>();
        return object;
    }
    void MoveTo(engine::Object& point, float x) {
        point.transform().SetPosition({x, 0, 0});
        Run(0.1f);
    }
};

TEST(CameraBoxes, TheRecordFollowsThePointIntoOverlappingBoxesAndStaysHalfLeftOutside) {
    CameraBoxes scene;
    auto& a = scene.Box("A", 0);
    auto& b = scene.Box("B", 3);  // overlaps A between x 1 and 2
    auto& point = scene.Point(Constant::Tag_CameraPoint, Constant::Layer_Player);
    auto& record = *point.GetComponent<PositionManager>();
    scene.Run(0.1f);
    ASSERT_NE(a.boxColliderId, 0);
    ASSERT_NE(a.boxColliderId, b.boxColliderId);

    struct Step {
        float x;
        const CamCollider3D* box;
        State state;
    };
    // Entering a box takes the record at once; leaving the recorded box while inside another (from 1.5 to 4 with
    // the record on A) hands it over on the other's next stay step.
    for (const Step& step : {Step{0, &a, State::Enter}, Step{1.5f, &b, State::Enter}, Step{4, &b, State::Enter},
                             Step{1.5f, &a, State::Enter}, Step{4, &b, State::Enter}, Step{1.5f, &a, State::Enter},
                             Step{0, &a, State::Enter}, Step{9, &a, State::IncompleteExit}}) {
        scene.MoveTo(point, step.x);
        EXPECT_EQ(record.stayBoxColliderId, step.box->boxColliderId) << "at x " << step.x;
        EXPECT_EQ(record.colliderState, step.state) << "at x " << step.x;
    }
}

TEST(CameraBoxes, OnlyTheCameraPointOnThePlayerLayerIsRecorded) {
    for (const auto& [tag, layer] : {std::pair{Constant::Tag_Hit, Constant::Layer_Player},
                                     std::pair{Constant::Tag_CameraPoint, Constant::Layer_Enemy}}) {
        CameraBoxes scene;
        scene.Box("A", 0);
        auto& point = scene.Point(tag, layer);
        scene.Run(0.1f);
        scene.MoveTo(point, 0);
        EXPECT_EQ(point.GetComponent<PositionManager>()->stayBoxColliderId, 0) << tag << " on " << layer;
    }
}

}  // namespace

namespace {

// A scene id with no arena answers false and a record that is all empty, whatever id was asked for.
TEST(ScenePositions, AnUnknownSceneIdGivesAnEmptyRecord) {
    engine::World world;
    auto& wall = engine::CreateObject("wall");
    auto& scene = engine::CreateObject("scene").AddComponent<MySceneManager>();
    scene.scenePositions = {ScenePosition{2, engine::Handle<engine::Object>(wall), {}, {}}};
    for (const int id : {0, 7}) {
        ScenePosition found{9, engine::Handle<engine::Object>(wall), {}, {}};
        EXPECT_FALSE(scene.FindSpBySceneName(id, found));
        EXPECT_EQ(found.sceneId, 0) << id;
        EXPECT_FALSE(found.leftCorner) << id;
    }
}

}  // namespace
