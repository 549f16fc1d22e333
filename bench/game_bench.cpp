// The whole game's cost as a player meets it: the start up to the title, loading a level, and the frames of a
// battle while the enemies act, played by the greedy player with no window (main-thread time of the frame:
// world, interface and the render plan, no GL), and the same frames drawn on the offscreen software driver with
// their draw calls. Timings on a shared machine are noisy: compare medians over repetitions. With
// LANTERNS_BENCH_SHOTS set to a folder, the drawn benchmark saves every 40th frame there, so that two builds can be
// compared picture by picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/ComponentTable.h"
#include "app/GameBoot.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "engine/canvas/canvas.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/render/frame_plan.h"
#include "engine/render/presenter.h"
#include "engine/render/render_scene.h"
#include "engine/render/scene_collector.h"
#include "engine/temp_folder.h"
#include "engine/world/world.h"
#include "playtest/BattlePolicy.h"
#include "playtest/Playtest.h"
#include "playtest/RunPolicy.h"
#include "playtest/Touch.h"
#include "run/GameSceneManager.h"
#include "ui/WindowsGuide.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kBootFrameLimit = 900;
constexpr float kReachBattleLimit = 600.0f;
// Frames measured per round at most: the enemies of one round act within this many.
constexpr int kEnemyFrameLimit = 600;
constexpr int kRounds = 3;
// Drawing on the software driver is slow: the drawn frames are a sample of one round.
constexpr int kDrawnFrameLimit = 200;
constexpr glm::vec2 kScreen{1280.0f, 720.0f};
constexpr int kShotEvery = 40;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void Register() {
    static const bool registered = (RegisterComponentTypes(), true);
    (void)registered;
}

// Saves and settings of their own, so that the user's are never touched.
struct QuietFolder {
    engine::testing::TempFolder folder;
    QuietFolder() {
        engine::Paths::SetPersistentDataPath(folder.path().string());
        engine::Settings::UseFile(folder / "settings.json");
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    }
    ~QuietFolder() {
        engine::Log::SetSink({});
        engine::Settings::UseFile({});
    }
};

bool Boot(engine::World& world, GameBoot& boot) {
    for (int frame = 0; frame < kBootFrameLimit && !boot.Ready() && !boot.Failed(); ++frame) {
        boot.Update();
        world.Tick(kFrame);
    }
    return boot.Ready();
}

void StartToTitle(benchmark::State& state) {
    Register();
    QuietFolder quiet;
    for (auto _ : state) {
        engine::Input::Current().Reset();
        auto world = std::make_unique<engine::World>();
        GameBoot boot(*world, BootOptions{});
        if (!Boot(*world, boot)) state.SkipWithError("the boot never reached the title");
    }
}
BENCHMARK(StartToTitle)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void LevelLoad(benchmark::State& state) {
    Register();
    QuietFolder quiet;
    auto world = std::make_unique<engine::World>();
    GameBoot boot(*world, BootOptions{});
    if (!Boot(*world, boot)) {
        state.SkipWithError("the boot never reached the title");
        return;
    }
    int level = 0;
    for (auto _ : state) {
        const std::string scene = "Scene" + std::to_string(1 + level++ % 3);
        bool loaded = false;
        GameSceneManager::Instance->LoadScene(scene, [&loaded](const SceneLoadOperation*) { loaded = true; });
        for (int frame = 0; frame < kBootFrameLimit && !loaded; ++frame)
            world->Tick(kFrame);
        if (!loaded) state.SkipWithError("the level never loaded");
    }
}
BENCHMARK(LevelLoad)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1));
    return samples[at];
}

struct CallParts {
    std::size_t shadow = 0;
    std::size_t opaque = 0;
    std::size_t seeThrough = 0;
    std::size_t interface = 0;
};

CallParts Parts(const engine::FramePlan& plan) {
    CallParts parts;
    parts.shadow = plan.shadow.enabled ? plan.shadow.casters.size() + (plan.shadow.joinedPositions.empty() ? 0 : 1) : 0;
    for (const auto& pass : plan.passes) {
        parts.opaque += pass.joined.size() + pass.opaque.size();
        parts.seeThrough += pass.transparent.size();
    }
    parts.interface = plan.overlay.batches.size();
    return parts;
}

// Frames of a first battle while the enemies act, round after round. With `draw` every frame is also drawn.
// A new player's first battle opens with the guide over the board; a returning player's does not.
void BattleFrames(benchmark::State& state, bool draw, bool guide) {
    Register();
    QuietFolder quiet;
    if (!guide) engine::Settings::SetInt(WindowsGuide::ShowGuideKey, 1);
    std::unique_ptr<engine::Presenter> presenter;
    const char* shots = draw ? std::getenv("LANTERNS_BENCH_SHOTS") : nullptr;
    if (shots != nullptr) std::filesystem::create_directories(shots);
    if (draw) {
        engine::WindowOptions options;
        options.offscreen = true;
        options.vsync = false;
        options.size = glm::ivec2(kScreen);
        std::string error;
        presenter = engine::Presenter::Open(options, error);
        if (!presenter) {
            state.SkipWithError(("no offscreen window: " + error).c_str());
            return;
        }
    }
    for (auto _ : state) {
        engine::Input::Current().Reset();
        auto world = std::make_unique<engine::World>();
        GameBoot boot(*world, BootOptions{});
        if (!Boot(*world, boot)) {
            state.SkipWithError("the boot never reached the title");
            return;
        }
        RunReport report;
        playtest::Player player(report, 120.0f);
        player.SetWorld(world.get());
        std::mt19937 random(1);
        playtest::RunPolicy policy(player, report, random, 0);
        for (float waited = 0; !playtest::InHeroesTurn() && waited < kReachBattleLimit && !player.Over();
             waited += playtest::kAfterTouch) {
            if (!policy.GreedyStep()) player.Wait(playtest::kAfterTouch);
        }
        if (!playtest::InHeroesTurn()) {
            state.SkipWithError("no battle was reached");
            return;
        }
        std::vector<double> mainThread;
        std::vector<double> whole;
        std::size_t drawCalls = 0;
        CallParts busiest;
        engine::RenderScene scene;
        engine::FramePlan plan;
        const int rounds = draw ? 1 : kRounds;
        const int frameLimit = draw ? kDrawnFrameLimit : kEnemyFrameLimit;
        for (int round = 0; round < rounds && !player.Over(); ++round) {
            playtest::PlayHeroesTurn(player, report, random, false);
            // The end of the turn takes a few frames to start the enemies' phase; those frames count too.
            bool enemiesBegan = false;
            for (int frame = 0; frame < frameLimit && !player.Over(); ++frame) {
                const bool heroes = playtest::InHeroesTurn();
                if (!heroes) enemiesBegan = true;
                if (enemiesBegan && heroes) break;
                const auto start = Clock::now();
                world->Tick(kFrame);
                auto& interface = engine::ui::CanvasSystem::Current();
                interface.SetScreenSize(kScreen);
                benchmark::DoNotOptimize(interface.BuildOverlay());
                engine::CollectRenderScene(*world, scene);
                engine::BuildFramePlan(scene, kScreen, plan);
                const auto planned = Clock::now();
                mainThread.push_back(Seconds(planned - start));
                if (plan.DrawCalls() > drawCalls) {
                    drawCalls = plan.DrawCalls();
                    busiest = Parts(plan);
                }
                if (presenter) {
                    presenter->Draw(*world);
                    presenter->window().Present();
                    whole.push_back(Seconds(Clock::now() - start));
                    if (shots != nullptr && frame % kShotEvery == 0)
                        presenter->SaveFrame((std::filesystem::path(shots) /
                                              (engine::Format("battle_{0}_{1}.png", guide ? "guide" : "board", frame)))
                                                 .string());
                    drawCalls = std::max<std::size_t>(drawCalls, presenter->renderer().Stats().drawCalls);
                }
            }
        }
        state.counters["frames"] = static_cast<double>(mainThread.size());
        state.counters["main_ms_median"] = 1000.0 * Percentile(mainThread, 0.5);
        state.counters["main_ms_p99"] = 1000.0 * Percentile(mainThread, 0.99);
        state.counters["draw_calls_max"] = static_cast<double>(drawCalls);
        // Where the calls of the busiest planned frame go.
        state.counters["calls_shadow"] = static_cast<double>(busiest.shadow);
        state.counters["calls_opaque"] = static_cast<double>(busiest.opaque);
        state.counters["calls_seethrough"] = static_cast<double>(busiest.seeThrough);
        state.counters["calls_interface"] = static_cast<double>(busiest.interface);
        if (!whole.empty()) {
            state.counters["drawn_ms_median"] = 1000.0 * Percentile(whole, 0.5);
            state.counters["drawn_fps_median"] = 1.0 / Percentile(whole, 0.5);
            state.counters["drawn_fps_p1"] = 1.0 / Percentile(whole, 0.99);
        }
    }
}

void BattleFramesNoWindow(benchmark::State& state) {
    BattleFrames(state, false, state.range(0) != 0);
}
BENCHMARK(BattleFramesNoWindow)->ArgName("guide")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

void BattleFramesDrawn(benchmark::State& state) {
    BattleFrames(state, true, state.range(0) != 0);
}
BENCHMARK(BattleFramesDrawn)->ArgName("guide")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
