/*
 * Takes the program from its command line to the end of its frame loop. ParseLaunchOptions fills
 * the options or gives an exit code; RunGame then sets up paths and log, registers the component
 * types, starts the data and opens the window and the audio. A frame pumps events, steps the boot,
 * ticks the world and draws, in that order. Closing the window returns 0, and a failed start
 * returns 1.
 */
#include "app/Launch.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>

#include "app/ComponentTable.h"
#include "app/GameBoot.h"
#include "devtools/DevScenes.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log_output.h"
#include "engine/platform/input.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/render/presenter.h"
#include "engine/world/world.h"

namespace {

// The log file beside the saves holds every line; it is turned into one older copy past this size.
constexpr std::size_t kLogFileBytes = 1u << 20;
// Stored setting: 1 shows the information lines on the terminal too, not only the errors.
constexpr const char* kLogInfoSetting = "LogInfo";

bool ParseSize(const std::string& text, LaunchOptions& options) {
    int width = 0;
    int height = 0;
    char tail = 0;
    // The trailing %c catches leftovers: "1280x720" reads two values and passes, "1280x720p" reads
    // three and "1280" one, so both are refused. The options are written only after the range
    // check.
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) != 2) return false;
    if (width < 320 || height < 200 || width > 16384 || height > 16384) return false;
    options.width = width;
    options.height = height;
    return true;
}

}  // namespace

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& options, int& exitCode) {
    CLI::App app{"Three Lanterns: a deck-building tactical roguelike"};
    std::string size;
    app.add_option("--data-dir", options.dataDir, "Folder of the packed game data");
    app.add_option("--size", size, "Window size as WIDTHxHEIGHT (default 1280x720)");
    app.add_option("--scene", options.scene, "Open a development scene");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too. exit prints the help or the error and
        // returns the matching code, which is 0 for help.
        exitCode = app.exit(error);
        return false;
    }
    if (!size.empty() && !ParseSize(size, options)) {
        std::fprintf(stderr, "--size wants WIDTHxHEIGHT, such as 1280x720, not \"%s\"\n", size.c_str());
        exitCode = 2;
        return false;
    }
    return true;
}

int RunGame(const LaunchOptions& options) {
    // Comes before the first boot step, which already reads the game data.
    if (!options.dataDir.empty()) engine::Paths::SetDataPath(options.dataDir);
    engine::LogOutput::OpenFile(engine::Paths::PersistentDataPath() + "/lanterns.log", kLogFileBytes);
    if (engine::Settings::GetInt(kLogInfoSetting, 0) != 0) engine::LogOutput::SetTerminalLevel(engine::LogLevel::Info);

    engine::World world;
    RegisterComponentTypes();

    // A real start seeds from the system; the data store starts before the window opens, so that a missing
    // bundle ends the program at once.
    BootOptions bootOptions;
    bootOptions.seed = std::random_device{}();
    // Declared after the world, so it is destroyed first and its reference to the world stays
    // valid throughout.
    GameBoot boot(world, bootOptions);
    // The first step starts the data store within this call, so its failure can be tested on the
    // next line.
    boot.Update();
    if (boot.Failed()) {
        std::fprintf(stderr, "Three Lanterns cannot start: %s\n", boot.error().c_str());
        return 1;
    }
    std::string error;

    const auto& devScenes = DevSceneSetup::Names();
    // A misspelt scene name ends the program before a window opens.
    if (!options.scene.empty() && std::find(devScenes.begin(), devScenes.end(), options.scene) == devScenes.end()) {
        std::fprintf(stderr, "There is no development scene called \"%s\".\n", options.scene.c_str());
        return 1;
    }
    // With no scene asked for, this starts true and the loop never tries to open one.
    bool sceneOpened = options.scene.empty();

    engine::WindowOptions windowOptions;
    windowOptions.size = {options.width, options.height};
    std::unique_ptr<engine::Presenter> presenter = engine::Presenter::Open(windowOptions, error);
    if (!presenter) {
        std::fprintf(stderr, "Three Lanterns cannot open its window: %s\n", error.c_str());
        return 1;
    }
    engine::AudioDevice::Open();

    using Clock = std::chrono::steady_clock;
    // Taken just before the loop, so the first tick does not count the start-up time. The steady
    // clock also keeps a change of the system time out of the frame length.
    Clock::time_point last = Clock::now();
    while (presenter->PumpEvents(engine::Input::Current())) {
        const Clock::time_point now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        boot.Update();
        if (boot.Failed()) {
            std::fprintf(stderr, "Three Lanterns cannot start: %s\n", boot.error().c_str());
            // From here on the audio device is open, so each way out of the loop closes it; the
            // earlier returns had nothing to close.
            engine::AudioDevice::Close();
            return 1;
        }
        // A development scene opens once the front end stands, in place of the title.
        if (!sceneOpened && boot.Ready()) {
            sceneOpened = true;
            if (!DevSceneSetup::Open(options.scene, error)) {
                std::fprintf(stderr, "Three Lanterns cannot open the scene: %s\n", error.c_str());
                engine::AudioDevice::Close();
                return 1;
            }
        }
        // Follows the boot's step, so objects made in that step are already in the world for this
        // tick and the drawing after it.
        world.Tick(seconds);
        presenter->Draw(world);
    }
    engine::AudioDevice::Close();
    return 0;
}
