#include "playtest/Playtest.h"

#include <chrono>
#include <ctime>

#include "app/ComponentTable.h"
#include "app/GameBoot.h"
#include "engine/core/format.h"
#include "engine/platform/paths.h"
#include "engine/world/world.h"

namespace {

// One frame of game time at the speed the game runs at on a phone.
constexpr float kFrameSeconds = 1.0f / 30.0f;
// A boot that has not reached the battle after this much game time has hung.
constexpr float kBootLimitSeconds = 30.0f;

}  // namespace

std::string RunReport::Json() const {
    return engine::Format(
        "{{\"seed\": {0}, \"outcome\": \"{1}\", \"level\": {2}, \"battles\": {3}, \"cards_played\": {4}, "
        "\"game_seconds\": {5}, \"cpu_seconds\": {6}, \"digest\": \"{7}\"}}",
        seed, outcome, level, battles, cardsPlayed, gameSeconds, cpuSeconds, digest);
}

RunReport PlayOneRun(const PlaytestOptions& options, std::uint32_t seed) {
    const std::clock_t cpuStart = std::clock();
    RunReport report;
    report.seed = seed;
    if (!options.dataDir.empty()) engine::Paths::SetDataPath(options.dataDir);

    static const bool registered = (RegisterComponentTypes(), true);
    (void)registered;
    engine::World world;
    BootOptions boot;
    boot.seed = seed;
    GameBoot game(world, boot);
    while (!game.Ready() && !game.Failed() && report.gameSeconds < kBootLimitSeconds) {
        game.Update();
        world.Tick(kFrameSeconds);
        report.gameSeconds += kFrameSeconds;
    }
    if (!game.Ready()) {
        report.outcome = game.Failed() ? "broken" : "stuck";
        report.reason = game.Failed() ? game.error() : "the boot never reached the battle";
    } else {
        // TODO: play the battle by touches with the chosen policy once the turn loop and hand stand.
        report.outcome = "broken";
        report.reason = "the battle cannot be played yet";
    }
    report.cpuSeconds = static_cast<float>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    return report;
}
