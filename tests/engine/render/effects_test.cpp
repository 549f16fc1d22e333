/*
 * Checks the particle simulation and the lightning path without drawing anything. Sparks supplies
 * settings with round numbers, so particle counts, speeds and colours can be worked out by hand
 * after each Step. Both effects take a seed, and the tests rely on equal seeds repeating a result
 * exactly.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/bolt.h"
#include "engine/render/particles.h"

namespace engine {
namespace {

ParticleSettings Sparks() {
    ParticleSettings s;
    s.burst = 20;
    s.rate = 10.0f;
    s.duration = 1.0f;
    s.lifetime = 0.5f;
    s.speed = 4.0f;
    s.spread = 20.0f;
    s.gravity = {0.0f, -10.0f, 0.0f};
    s.startColour = {1.0f, 0.8f, 0.2f, 1.0f};
    s.endColour = {1.0f, 0.2f, 0.0f, 0.0f};
    s.startSize = 0.4f;
    s.endSize = 0.0f;
    return s;
}

TEST(Particles, BurstRateLifetimeAndEnd) {
    ParticleSimulation sim(Sparks(), 7);
    sim.Play({0.0f, 1.0f, 0.0f});
    EXPECT_EQ(sim.Particles().size(), 20u);
    // A quarter second at 10 a second: two and a half owed, two emitted, the half carried.
    sim.Step(0.25f, {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(sim.Particles().size(), 22u);
    // The carried half plus another 2.5 makes three, which join the two emitted before.
    sim.Step(0.25f, {0.0f, 1.0f, 0.0f});
    // The burst has lived its half second; five rate particles remain.
    EXPECT_EQ(sim.Particles().size(), 5u);
    for (int i = 0; i < 10; ++i)
        sim.Step(0.1f, {0.0f, 1.0f, 0.0f});
    EXPECT_FALSE(sim.Playing());
    // Playing ends with emission, while Alive also waits for the particles; one second outlasts
    // their 0.5 lifetime.
    sim.Step(1.0f, {0.0f, 1.0f, 0.0f});
    EXPECT_FALSE(sim.Alive());
}

TEST(Particles, MotionFollowsTheConeAndGravityAndLooksFollowAge) {
    ParticleSimulation sim(Sparks(), 3);
    sim.Play(glm::vec3(0.0f));
    for (const auto& p : sim.Particles()) {
        // Spread is measured from the upward axis to the side of the cone; the extra 0.01 absorbs
        // rounding in acos.
        const float angle = glm::degrees(std::acos(glm::dot(glm::normalize(p.velocity), glm::vec3(0, 1, 0))));
        EXPECT_LE(angle, 20.01f);
    }
    const float before = sim.Particles()[0].velocity.y;
    // Stopping first keeps the rate from adding particles during the step, so exactly the 20 of
    // the burst are drawn.
    sim.Stop();
    sim.Step(0.25f, glm::vec3(0.0f));
    // Gravity of -10 over 0.25 seconds takes 2.5 off the upward speed.
    EXPECT_NEAR(sim.Particles()[0].velocity.y, before - 2.5f, 1e-4f);
    std::vector<ParticleRecord> drawn;
    sim.Fill(drawn);
    ASSERT_EQ(drawn.size(), 20u);
    // Half-way through life: half the size, colour half-way.
    EXPECT_NEAR(drawn[0].size, 0.2f, 1e-5f);
    EXPECT_NEAR(drawn[0].colour.a, 0.5f, 1e-5f);
    // Green runs from 0.8 to 0.2, so its midpoint is 0.5.
    EXPECT_NEAR(drawn[0].colour.g, 0.5f, 1e-5f);
}

TEST(Particles, SameSeedSameSparksAndALimit) {
    ParticleSettings many = Sparks();
    many.burst = 1000;
    many.maxParticles = 64;
    ParticleSimulation a(many, 11), b(many, 11), c(many, 12);
    a.Play(glm::vec3(0.0f));
    b.Play(glm::vec3(0.0f));
    c.Play(glm::vec3(0.0f));
    ASSERT_EQ(a.Particles().size(), 64u);
    EXPECT_EQ(a.Particles()[5].velocity, b.Particles()[5].velocity);
    EXPECT_NE(a.Particles()[5].velocity, c.Particles()[5].velocity);
    // Zero, negative or NaN time changes nothing.
    for (float bad : {0.0f, -1.0f, std::nanf("")})
        a.Step(bad, glm::vec3(0.0f));
    // b was never stepped, so it still holds the starting positions. A NaN that reached a would
    // fail too, since NaN equals nothing.
    EXPECT_EQ(a.Particles()[5].position, b.Particles()[5].position);
}

TEST(Bolt, KeepsItsEndsZigzagsAndFlickers) {
    const glm::vec3 from(0.0f, 1.0f, 0.0f), to(8.0f, 1.0f, 0.0f);
    BoltShape shape;
    const auto path = BoltPath(from, to, shape, 1);
    ASSERT_EQ(path.size(), 33u);
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    float farthest = 0.0f;
    // The straight line runs along x at y = 1 and z = 0, so this sum measures how far a point
    // strays sideways.
    for (const auto& p : path)
        farthest = std::max(farthest, std::abs(p.z) + std::abs(p.y - 1.0f));
    EXPECT_GT(farthest, 0.1f);
    EXPECT_LT(farthest, 8.0f * 0.5f);
    // Index 16 is the middle of the 33 points, well away from the fixed ends that match for every
    // seed.
    EXPECT_NE(BoltPath(from, to, shape, 2)[16], path[16]);
    EXPECT_EQ(BoltPath(from, to, shape, 1)[16], path[16]);
    // No chaos: straight. No length: the two ends.
    shape.chaos = 0.0f;
    for (const auto& p : BoltPath(from, to, shape, 1))
        EXPECT_NEAR(p.z, 0.0f, 1e-6f);
    EXPECT_EQ(BoltPath(from, from, shape, 1).size(), 2u);
}

}  // namespace
}  // namespace engine
