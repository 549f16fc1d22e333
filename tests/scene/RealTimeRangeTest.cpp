// A skill's range in the real-time mode: the hit boxes of the chosen side within the sphere, ahead when the range
// asks it, in sight of the user, the first `Count` found.
#include <gtest/gtest.h>

#include "combat/BaseUnit.h"
#include "combat/SkillRange.h"
#include "data/Constant.h"
#include "scene/PropScene.h"

namespace {

using prop_scene::PropScene;

struct RangeScene : PropScene {
    std::shared_ptr<BaseUnit> user;
    SkillRange range;

    RangeScene() {
        auto& mono = Unit(1, Constant::Layer_Player, glm::vec3(0.0f));
        // Facing +x: the unit's scene object hands its unit the facing it reads each frame.
        mono.unitAttributes->MotorForward = glm::vec3(1, 0, 0);
        user = data.GetUnitAtRuntime(1);
        user->layer = Constant::NameToLayer(Constant::Layer_Player);
        range.LaunchType = LaunchType::Auto;
        range.Type = TargetType::Enemy;
        range.Radius = 5;
        range.Count = 5;
    }
    void Enemy(int id, glm::vec3 at) {
        Unit(id, Constant::Layer_Enemy, at);
        data.GetUnitAtRuntime(id)->position = at;
    }
    std::vector<int> Found() {
        Run(0.05f);
        glm::vec3 attackPosition(0.0f);
        const auto units = range.GetTargets(user, nullptr, attackPosition, 0);
        std::vector<int> ids;
        for (const auto& unit : units.value_or(std::vector<std::shared_ptr<BaseUnit>>{}))
            ids.push_back(unit->objInstanceId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST(RealTimeRange, FindsTheOtherSideWithinItsSphereAheadAndInSight) {
    RangeScene scene;
    scene.Enemy(2, {2, 0, 0});
    scene.Enemy(3, {-2, 0, 0});
    scene.Enemy(4, {9, 0, 0});
    EXPECT_EQ(scene.Found(), (std::vector<int>{2, 3}));

    scene.range.Dir = RangeDir::Front;
    EXPECT_EQ(scene.Found(), std::vector<int>{2});

    auto& wall = scene.world.CreateObject("wall");
    wall.SetLayer(Constant::NameToLayer(Constant::Layer_Ground));
    wall.transform().SetPosition({1, 1, 0});
    wall.AddComponent<engine::BoxCollider>().size = glm::vec3(0.2f, 4, 4);
    EXPECT_TRUE(scene.Found().empty()) << "behind a wall";
}

TEST(RealTimeRange, KeepsTheFirstCountFoundAndLeavesTheUserOutWhenAsked) {
    RangeScene scene;
    scene.Enemy(2, {1, 0, 0});
    scene.Enemy(3, {2, 0, 0});
    scene.range.Count = 1;
    EXPECT_EQ(scene.Found().size(), 1u);
    scene.range.Count = 0;
    EXPECT_TRUE(scene.Found().empty());

    scene.range.Count = 5;
    scene.range.Type = TargetType::TeammateNoMe;
    EXPECT_TRUE(scene.Found().empty());
    scene.range.Type = TargetType::Teammate;
    EXPECT_EQ(scene.Found(), std::vector<int>{1});
}

}  // namespace
