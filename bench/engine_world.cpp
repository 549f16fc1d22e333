// The cost of a frame of a battle-sized scene, and of handing pooled copies out and taking them back.
#include <benchmark/benchmark.h>

#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/tween.h"
#include "engine/world/world.h"

namespace {

using engine::ComponentBase;
using engine::Object;

constexpr int kUnits = 200;
constexpr int kPartsPerUnit = 9;  // 2,000 objects in all
// A quarter of the units walk; the other 150 stay at rest.
constexpr int kMovers = 50;

// A part at rest: it has behaviour, but none that runs each frame.
class Part : public ComponentBase<Part> {
public:
    int hits = 0;
    void OnEnable() override { ++hits; }
};

// A unit that walks: the one kind of object that changes each frame.
class Walker : public ComponentBase<Walker> {
public:
    void Update() override {
        auto& pose = transform();
        // Moving a unit also carries its nine child parts, so 50 walkers change where 500 objects
        // stand in a frame.
        pose.SetLocalPosition(pose.localPosition() + glm::vec3(0.01f, 0.0f, 0.0f));
    }
};

// The first `movers` units get a Walker; a number above kUnits makes them all walk. No world is
// passed in, so the caller must have created one.
void BuildBattle(int movers) {
    for (int u = 0; u < kUnits; ++u) {
        Object& unit = engine::CreateObject("Unit");
        unit.AddComponent<Part>();
        if (u < movers) unit.AddComponent<Walker>();
        for (int p = 0; p < kPartsPerUnit; ++p)
            engine::CreateObject("Part", &unit).AddComponent<Part>();
    }
}

void BM_FrameMostlyAtRest(benchmark::State& state) {
    engine::World world;
    BuildBattle(kMovers);
    const auto tweens = static_cast<int>(state.range(0));
    for (int i = 0; i < tweens; ++i) {
        // At 1e6 seconds a tween would need 60 million of these ticks to end, so the number
        // running stays the same through the benchmark. The empty setter leaves the cost of the
        // tween itself.
        engine::TweenValue(0.0f, 1.0f, 1e6f, [](float) {});
    }
    // An untimed first tick takes the work of newly made objects out of the measurement.
    world.Tick(1.0f / 60.0f);
    for (auto _ : state)
        world.Tick(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(world.objectCount());
}
BENCHMARK(BM_FrameMostlyAtRest)->Arg(0)->Arg(50);

void BM_SpawnAndReturn(benchmark::State& state) {
    engine::World world;
    Object& original = engine::CreateObject("Spark");
    // Switched off before it gets its component, so that it serves as a pattern to copy and not as
    // a live object.
    original.SetActive(false);
    original.AddComponent<Part>();
    // With this child a copy consists of two objects, both with a Part.
    engine::CreateObject("Glow", &original).AddComponent<Part>();
    engine::Pool& pool = world.pools().Create("Spark", original);
    Object& unit = engine::CreateObject("Unit");
    for (auto _ : state) {
        Object* copy = pool.Spawn({1.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &unit);
        // The copy goes back before the next Spawn, so no more than one is out at a time.
        pool.Despawn(*copy);
    }
}
BENCHMARK(BM_SpawnAndReturn);

void BM_SpawnFortyThenTimedReturns(benchmark::State& state) {
    engine::World world;
    Object& original = engine::CreateObject("Shot");
    original.SetActive(false);
    original.AddComponent<Part>();
    engine::Pool& pool = world.pools().Create("Shot", original);
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) {
            Object* copy = pool.Spawn();
            // The delay of 0.01 is shorter than the tick of 0.02 below, so all 40 returns fall due
            // in the same iteration. With a tick shorter than the delay, copies would still be out
            // when the next 40 are asked for.
            pool.Despawn(*copy, 0.01f);
        }
        world.Tick(0.02f);
    }
}
BENCHMARK(BM_SpawnFortyThenTimedReturns);

// The unpooled counterpart to the two above: a copy is ten objects, the unit and its nine parts.
void BM_InstantiateAndDestroyAUnit(benchmark::State& state) {
    engine::World world;
    Object& original = engine::CreateObject("Unit");
    original.SetActive(false);
    original.AddComponent<Part>();
    for (int p = 0; p < kPartsPerUnit; ++p)
        engine::CreateObject("Part", &original).AddComponent<Part>();
    for (auto _ : state) {
        Object& copy = engine::Instantiate(original);
        // Destroying the copy and the tick after it are timed on purpose here, as the figure is
        // for a unit's whole life.
        engine::Destroy(&copy);
        world.Tick(1.0f / 60.0f);
    }
}
BENCHMARK(BM_InstantiateAndDestroyAUnit);

}  // namespace
