// Layers by name and the obstacle line test that a skill's range makes between two units.
#include <gtest/gtest.h>

#include "data/Constant.h"
#include "data/DirTools.h"
#include "data/PositionConvert.h"
#include "data/Tools.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

// Checks the layer masks, the obstacle line test, the angle helpers and the screen-to-world
// conversion against small worked cases. The layer table is static state inside Constant, so the
// first test ends by installing a full table, and the obstacle test then looks up its layers by
// name. Tests that need objects declare an engine::World first, because CreateObject is called
// without naming a world. The angle and position tests build their own transforms and need no
// layers.
TEST(Layers, MasksFollowTheLayerTable) {
    std::vector<std::string> table(32, "");
    table[8] = "Ground";
    table[9] = "Platform";
    table[10] = "Gap";
    table[3] = "ClickObj";
    Constant::SetLayerTable(table);
    // 1792 is 256 + 512 + 1024, the bits of layers 8, 9 and 10 from the table above.
    EXPECT_EQ(Constant::Get().Mask_Ground, 1792);
    EXPECT_NE(Constant::Get().Mask_Unit & (1 << 9), 0);
    EXPECT_EQ(Constant::Get().Mask_Pile, 1 << 3);
    // A missing layer is index -1: bit 31.
    EXPECT_EQ(Constant::Get().ILayer_Player, -1);
    EXPECT_EQ(static_cast<unsigned>(Constant::Get().Mask_Player), 1u << 31);
    // Replaces the sparse table with one that holds each known name, in LayerNames order after
    // "Default". The first of those names therefore gets index 1.
    Constant::SetLayerTable([] {
        std::vector<std::string> game{"Default"};
        for (const auto name : Constant::LayerNames())
            game.emplace_back(name);
        return game;
    }());
    EXPECT_EQ(Constant::LayerNames().size(), 22u);
    EXPECT_EQ(Constant::NameToLayer("Water"), 1);
}

TEST(Layers, ObstacleLinesHitOnlyTheGroundLayers) {
    engine::World world;
    const auto wall = [&](std::string_view layer, float x) -> engine::Object& {
        engine::Object& object = engine::CreateObject(std::string(layer));
        object.SetLayer(Constant::NameToLayer(layer));
        object.transform().SetPosition({x, 1, 0});
        // The box is centred on the object, so the Gap wall fills x 1.9 to 2.1 and y 0 to 2,
        // across the path of a line at height 1.
        object.AddComponent<engine::BoxCollider>().size = {0.2f, 2, 2};
        return object;
    };
    wall(Constant::Layer_Gap, 2);
    engine::Object& player = wall(Constant::Layer_Player, 6);
    EXPECT_TRUE(Tools::HasObstacle({0, 1, 0}, {4, 1, 0}));
    // This line runs through the player's box at x 6, but the default mask leaves the Player layer
    // out. The next call passes that layer's mask and is blocked.
    EXPECT_FALSE(Tools::HasObstacle({4, 1, 0}, {8, 1, 0}));
    EXPECT_TRUE(Tools::HasObstacle({4, 1, 0}, {8, 1, 0}, Constant::Get().Mask_Player));
    EXPECT_TRUE(Tools::IsInLayerMask(player, Constant::Get().Mask_Unit));
    EXPECT_FALSE(Tools::IsInLayerMask(player, Constant::Get().Mask_Ground));
    player.SetLayer(31);
    // A mask of -1 has bit 31 set, yet layer 31 must not match, so -1 does not stand for every
    // layer here.
    EXPECT_FALSE(Tools::IsInLayerMask(player, -1));
    EXPECT_EQ(Tools::WholeFloorCenter({}), glm::vec3(0));
}

TEST(DirTools, SignedAndUnsignedAngles) {
    EXPECT_FLOAT_EQ(DirTools::GetAngleB2A({1, 0, 0}, {0, 1, 0}), 90);
    EXPECT_FLOAT_EQ(DirTools::GetAngleA2B({1, 0, 0}, {0, 1, 0}), -90);
    // Parallel vectors of different length give 0 in both directions, so length plays no part.
    EXPECT_FLOAT_EQ(DirTools::GetAngleB2A({1, 0, 0}, {2, 0, 0}), 0);
    EXPECT_FLOAT_EQ(DirTools::GetAngleA2B({1, 0, 0}, {2, 0, 0}), 0);
    EXPECT_FLOAT_EQ(DirTools::Cross({1, 0, 0}, {0, 0, 1}), -1);
    // The offset is (3, -7, 3). Without its height it is (3, 0, 3), 45 degrees from forward; with
    // the height it would be about 68.5.
    EXPECT_NEAR(DirTools::GetAngle({0, 0, 1}, {0, 5, 0}, {3, -2, 3}), 45, 1e-4);
}

TEST(DirTools, TheAngleToAnotherTransformFollowsTheViewersFacingOnTheGround) {
    engine::World world;
    engine::Object& viewer = engine::CreateObject("Viewer");
    engine::Object& target = engine::CreateObject("Target");
    viewer.transform().SetPosition({0, 5, 0});
    target.transform().SetPosition({0, -2, 3});
    EXPECT_NEAR(DirTools::GetAngle(viewer.transform(), target.transform()), 0, 1e-4);
    viewer.transform().SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(DirTools::GetAngle(viewer.transform(), target.transform()), 90, 1e-3);
    // Both transforms now share a position, so there is no direction to measure, and the result
    // must be exactly 0.
    target.transform().SetPosition({0, 5, 0});
    EXPECT_EQ(DirTools::GetAngle(viewer.transform(), target.transform()), 0);
}

TEST(PositionConvert, AScreenPointGoesBackToTheWorldPointAtItsDistance) {
    engine::World world;
    engine::Object& eye = engine::CreateObject("CardCamera");
    const engine::Camera& camera = eye.AddComponent<engine::Camera>();
    const glm::vec3 point(1, 2, 10);
    const glm::vec2 screen = PositionConvert::WorldPointToScreenPoint(camera, point);
    // The camera stands at the origin looking along z, so the point's z of 10 is also the depth
    // needed to undo the projection.
    const glm::vec3 back = PositionConvert::ScreenPointToWorldPoint(camera, screen, 10);
    EXPECT_NEAR(back.x, point.x, 1e-3);
    EXPECT_NEAR(back.y, point.y, 1e-3);
    EXPECT_NEAR(back.z, point.z, 1e-3);
    EXPECT_EQ(PositionConvert::UIPointToScreenPoint(camera, point), screen);
}
