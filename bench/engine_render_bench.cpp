// The renderer's cost for a battle-sized scene: the CPU work of a frame (reading the components, sorting and
// batching), and the whole frame on an offscreen GL context. Counters give the draw calls of the frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/window.h"
#include "engine/render/battle_scene.h"
#include "engine/render/frame_plan.h"
#include "engine/render/renderer.h"
#include "engine/render/renderers.h"

namespace engine {
namespace {

constexpr glm::vec2 kScreen{1280.0f, 720.0f};

void BattleFramePlanning(benchmark::State& state) {
    World world;
    testing::BattleScene battle(world, kScreen);
    RenderScene scene;
    FramePlan plan;
    for (auto _ : state) {
        battle.Collect(scene);
        BuildFramePlan(scene, kScreen, plan);
        benchmark::DoNotOptimize(plan.passes.data());
    }
    state.counters["draw_calls"] = static_cast<double>(plan.DrawCalls());
    state.counters["meshes"] = static_cast<double>(scene.meshes.size());
    state.counters["shadow"] =
        static_cast<double>(plan.shadow.casters.size() + (plan.shadow.joinedPositions.empty() ? 0 : 1));
    std::size_t opaque = 0, seeThrough = 0;
    for (const auto& pass : plan.passes) {
        opaque += pass.joined.size() + pass.opaque.size();
        seeThrough += pass.transparent.size();
    }
    state.counters["opaque"] = static_cast<double>(opaque);
    state.counters["see_through"] = static_cast<double>(seeThrough);
    state.counters["interface"] = static_cast<double>(plan.overlay.batches.size());
}
BENCHMARK(BattleFramePlanning)->Unit(benchmark::kMicrosecond);

// The same frame with a busy moment's floating texts over the units, each outlined as the game shows them: what
// they add to the frame's CPU work and draw calls.
void BattleFramePlanningWithFloatingTexts(benchmark::State& state) {
    World world;
    testing::BattleScene battle(world, kScreen);
    FloatingNumbers& numbers = battle.numbers();
    numbers.outlineWidth = 4.0f;
    const char* texts[] = {"-12", "Block+5", "Strength+2", "-3", "Poisoned+1", "Fail"};
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
        numbers.Spawn(texts[i % 6], glm::vec3(static_cast<float>(i % 6) - 3.0f, 1.5f, 0.5f * (i / 6)),
                      glm::vec4(1.0f, 0.35f, 0.0f, 1.0f), glm::vec4(1.0f, 0.0f, 0.1f, 1.0f));
    RenderScene scene;
    FramePlan plan;
    for (auto _ : state) {
        battle.Collect(scene);
        BuildFramePlan(scene, kScreen, plan);
        benchmark::DoNotOptimize(plan.passes.data());
    }
    state.counters["draw_calls"] = static_cast<double>(plan.DrawCalls());
    state.counters["texts"] = static_cast<double>(numbers.Entries().size());
}
BENCHMARK(BattleFramePlanningWithFloatingTexts)->Arg(0)->Arg(12)->Unit(benchmark::kMicrosecond);

void BattleFrameOffscreen(benchmark::State& state) {
    WindowOptions options;
    options.offscreen = true;
    options.vsync = false;
    std::string error;
    auto window = Window::Open(options, error);
    auto renderer = window ? Renderer::Create() : nullptr;
    if (!renderer) {
        state.SkipWithError(error.empty() ? "no renderer" : error.c_str());
        return;
    }
    World world;
    testing::BattleScene battle(world, kScreen);
    RenderScene scene;
    for (auto _ : state) {
        battle.Collect(scene);
        renderer->Render(scene, glm::ivec2(kScreen));
        window->Present();
    }
    state.counters["draw_calls"] = static_cast<double>(renderer->Stats().drawCalls);
    state.counters["triangles"] = static_cast<double>(renderer->Stats().triangles);
}
BENCHMARK(BattleFrameOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
