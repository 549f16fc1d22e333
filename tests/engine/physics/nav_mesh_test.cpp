/*
 * Bakes walkable meshes from boxes and triangles and checks which points SamplePosition finds on
 * them. Sampling gives a result only after a successful Bake; a refused source or a Clear leaves
 * nothing to find.
 */
#include "engine/physics/nav_mesh.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

using namespace engine::physics;

// A 6 x 6 floor with its top at y = 0.
NavMeshSource Arena() {
    NavMeshSource source;
    // Centre, then half extents: a half height of 0.5 around y = -0.5 puts the top at 0.
    source.AddBox({0, -0.5f, 0}, {3, 0.5f, 3});
    return source;
}

TEST(NavMesh, SamplesTheNearestWalkablePointWithinReach) {
    NavMesh mesh;
    EXPECT_TRUE(mesh.empty());
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 10.0f)) << "an unbaked mesh finds nothing";
    ASSERT_TRUE(mesh.Bake(Arena()));
    EXPECT_FALSE(mesh.empty());

    const auto above = mesh.SamplePosition({1, 0.8f, 1}, 1.0f);
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->x, 1.0f, 0.05f);
    EXPECT_NEAR(above->z, 1.0f, 0.05f);
    EXPECT_NEAR(above->y, 0.0f, 0.15f);

    // Beyond the edge (kept clear by the agent radius) the nearest point lies back on the floor.
    const auto outside = mesh.SamplePosition({4, 0, 0}, 2.0f);
    ASSERT_TRUE(outside);
    EXPECT_LT(outside->x, 3.0f);
    EXPECT_GT(outside->x, 2.0f);

    EXPECT_FALSE(mesh.SamplePosition({0, 5, 0}, 1.0f)) << "too far above";
    EXPECT_FALSE(mesh.SamplePosition({9, 0, 0}, 2.0f)) << "too far aside";
    EXPECT_FALSE(mesh.SamplePosition({1, 0.5f, 1}, 1.0f, 0u)) << "no area asked for";
    EXPECT_TRUE(mesh.SamplePosition({1, 0.5f, 1}, 1.0f, kWalkableArea));
}

TEST(NavMesh, RefusesSourcesWithNothingToWalkOn) {
    // Collects the log so the test can demand one line for each of the four refused bakes.
    engine::LogCapture log;
    NavMesh mesh;
    EXPECT_FALSE(mesh.Bake({}));
    NavMeshSource wall;
    wall.AddTriangle({0, 0, 0}, {0, 3, 0}, {0, 0, 3});
    EXPECT_FALSE(mesh.Bake(wall)) << "flat in x: an empty grid";
    NavMeshSource steep;
    // Rises 3 over a run of 1, about 72 degrees, too steep to walk on.
    steep.AddTriangle({0, 0, 0}, {1, 3, 0}, {0, 0, 3});
    EXPECT_FALSE(mesh.Bake(steep));
    NavMeshSource broken;
    broken.vertices = {{0, 0, 0}};
    // Indices 1 and 2 point past the single vertex, so Bake has to check them before reading.
    broken.triangles = {0, 1, 2};
    EXPECT_FALSE(mesh.Bake(broken));
    EXPECT_TRUE(mesh.empty());
    EXPECT_EQ(log.Lines().size(), 4u);

    ASSERT_TRUE(mesh.Bake(Arena()));
    mesh.Clear();
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 5.0f));
}

}  // namespace
