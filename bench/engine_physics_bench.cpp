// One physics step of a battle: a 6 x 6 board of tiles, four units with motors, three traps, a wall.
#include <benchmark/benchmark.h>

#include "engine/core/format.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world/object.h"
#include "engine/world/world.h"

namespace {

using namespace engine;

// Layer numbers; a query mask needs the bit, as in 1u << kPlatform, which is 512.
constexpr int kPlatform = 9;
constexpr int kPlayer = 6;
constexpr int kTrap = 12;
constexpr float kStep = 1.0f / 60.0f;

// The world is declared first, so it exists when the constructor body creates objects. The
// pointers in units refer to objects of that world and are good for as long as the battle lives.
struct Battle {
    World world;
    std::vector<Object*> units;

    Battle() {
        for (int x = 0; x < 6; ++x) {
            for (int z = 0; z < 6; ++z) {
                Object& tile = CreateObject(Format("{0}_{1}", x, z));
                tile.SetLayer(kPlatform);
                tile.transform().SetPosition({float(x), 0.0f, float(z)});
                auto& box = tile.AddComponent<BoxCollider>();
                // Tiles stand one unit apart and are one unit wide, so they meet edge to edge: the
                // tile at x = 2 covers 1.5 to 2.5.
                box.size = {1.0f, 0.2f, 1.0f};
                // A box 0.2 high centred at -0.1 has its top face at y = 0, the height the units
                // stand on.
                box.center = {0.0f, -0.1f, 0.0f};
            }
        }
        for (int i = 0; i < 3; ++i) {
            Object& trap = CreateObject("trap");
            trap.SetLayer(kTrap);
            trap.transform().SetPosition({float(i + 1), 0.0f, 3.0f});
            auto& box = trap.AddComponent<BoxCollider>();
            box.isTrigger = true;
            box.size = {0.8f, 0.4f, 0.8f};
        }
        for (int i = 0; i < 4; ++i) {
            Object& unit = CreateObject(Format("unit{0}", i));
            unit.SetLayer(kPlayer);
            // Gives (0, 4), (1, 1), (2, 4) and (3, 1), which keeps resting units off the traps'
            // row at z = 3.
            unit.transform().SetPosition({float(i), 0.0f, float(i % 2 ? 1 : 4)});
            auto& capsule = unit.AddComponent<CapsuleCollider>();
            capsule.radius = 0.3f;
            capsule.height = 1.8f;
            // Half the height, so the capsule reaches from y = 0 to 1.8.
            capsule.center = {0.0f, 0.9f, 0.0f};
            unit.AddComponent<CharacterMotor>();
            units.push_back(&unit);
        }
        // One tick before timing, so first-frame work stays out of the loops.
        world.Tick(kStep);
    }
};

void BM_BattlePhysicsStepAtRest(benchmark::State& state) {
    Battle battle;
    auto& physics = PhysicsWorld::Of(battle.world);
    for (auto _ : state)
        physics.Step(kStep);
}
BENCHMARK(BM_BattlePhysicsStepAtRest);

// One unit walks along its row, as a grid walk's tween moves it.
void BM_BattlePhysicsStepOneWalking(benchmark::State& state) {
    Battle battle;
    auto& physics = PhysicsWorld::Of(battle.world);
    float x = 0.0f;
    for (auto _ : state) {
        // About 100 steps cross the board, at 3 units a second for this step length, and then the
        // unit jumps back to x = 0.
        x = x > 5.0f ? 0.0f : x + 0.05f;
        // Row z = 3 holds the traps at x = 1, 2 and 3, so the walker goes in and out of triggers.
        battle.units[0]->transform().SetPosition({x, 0.0f, 3.0f});
        physics.Step(kStep);
    }
}
BENCHMARK(BM_BattlePhysicsStepOneWalking);

// At y = 0 the sphere still reaches about 1.94 units sideways, which touches the 4 x 4 tiles from
// 1 to 4 on both axes. Those 16 tiles alone are enough to fill the buffer, before traps and units.
void BM_BattleOverlapSphere16(benchmark::State& state) {
    Battle battle;
    std::array<Collider*, 16> buffer{};
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::OverlapSphereNonAlloc({2.5f, 0.5f, 2.5f}, 2.0f, buffer));
}
BENCHMARK(BM_BattleOverlapSphere16);

// The ray starts level with the top face of tile 2_2, and the mask limits it to the platform
// layer.
void BM_BattleRaycastDown(benchmark::State& state) {
    Battle battle;
    RaycastHit hit;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Physics::Raycast({2.0f, 0.0f, 2.0f}, {0.0f, -1.0f, 0.0f}, hit, 1000.0f, 1u << kPlatform));
}
BENCHMARK(BM_BattleRaycastDown);

}  // namespace
