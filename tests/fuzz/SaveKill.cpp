// build/save_kill: plays seeded runs in child processes and kills each at a random moment with SIGKILL. While a
// run plays, the saves on disk are watched; after the kill every save must still read, must hold at least the
// progress last seen (each file is the old one or a newer one, never a torn or an older one), and a fresh start
// of the game in the same folder must boot and continue the saved run without setting any file aside.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/ComponentTable.h"
#include "app/GameBoot.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/world/world.h"
#include "playtest/Playtest.h"
#include "run/PlayerManager.h"
#include "run/SaveJson.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kRunFile = "playerData";
constexpr const char* kCollectFile = "collectData";
constexpr const char* kWinsFile = "winsData";
constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr float kBootLimitSeconds = 30.0f;
constexpr float kLoadSeconds = 10.0f;
constexpr auto kPollInterval = std::chrono::milliseconds(1);

// What the saves in one folder say about the progress made.
struct Progress {
    bool hasRun = false;
    float runTime = 0;  // play time of the saved run: grows with every save of one run
    bool hasCollect = false;
    std::vector<int> cards;
    std::vector<int> relics;
    bool hasWins = false;
    std::size_t wins = 0;
};

std::optional<std::string> Plain(const fs::path& file, std::string& fault) {
    std::error_code missing;
    if (!fs::exists(file, missing)) return std::nullopt;
    auto text = CommonUtil::FileReadByAES(file.string());
    // A run file that went between the two looks was deleted, not damaged.
    if (!text && fs::exists(file, missing)) fault = file.filename().string() + " does not decipher";
    return text;
}

// Reads every save of `folder` into `progress`; false with `fault` when a file is there but does not read.
bool ReadProgress(const fs::path& folder, Progress& progress, std::string& fault) {
    progress = {};
    if (const auto text = Plain(folder / kRunFile, fault)) {
        GameData run;
        std::string error;
        if (!save_json::Read(*text, run, error)) return (fault = "playerData: " + error), false;
        progress.hasRun = true;
        const auto time = run.playerData.playerAttrDict.find(AttrConstan::GameTotleTime);
        progress.runTime = time == run.playerData.playerAttrDict.end() ? 0.0f : time->second;
    }
    if (const auto text = Plain(folder / kCollectFile, fault)) {
        UserCollect collect;
        std::string error;
        if (!save_json::Read(*text, collect, error)) return (fault = "collectData: " + error), false;
        progress.hasCollect = true;
        progress.cards = collect.cardIds;
        progress.relics = collect.relicIds;
    }
    if (const auto text = Plain(folder / kWinsFile, fault)) {
        std::vector<PlayerData> wins;
        std::string error;
        if (!save_json::Read(*text, wins, error)) return (fault = "winsData: " + error), false;
        progress.hasWins = true;
        progress.wins = wins.size();
    }
    return fault.empty();
}

bool Contains(const std::vector<int>& all, const std::vector<int>& part) {
    return std::all_of(part.begin(), part.end(),
                       [&](int id) { return std::find(all.begin(), all.end(), id) != all.end(); });
}

// Empty when `after` keeps everything `before` held; otherwise what was lost. A run file may go only when the
// run ended (lost, or moved into the won runs).
std::string Lost(const Progress& before, const Progress& after) {
    if (before.hasCollect && !after.hasCollect) return "collectData is gone";
    if (!Contains(after.cards, before.cards) || !Contains(after.relics, before.relics))
        return "collectData lost cards or relics";
    if (before.hasWins && !after.hasWins) return "winsData is gone";
    if (after.wins < before.wins) return "winsData lost a won run";
    if (before.hasRun && after.hasRun && after.runTime < before.runTime) return "playerData went back in time";
    return {};
}

// The one folder of saves the child made inside `root`, once it exists.
std::optional<fs::path> SaveFolderIn(const fs::path& root) {
    std::error_code failed;
    for (fs::directory_iterator it(root, failed), end; !failed && it != end; it.increment(failed)) {
        if (it->is_directory()) return it->path();
    }
    return std::nullopt;
}

// Files are replaced by renames, so a new inode means a new version to read.
struct Watch {
    std::map<std::string, ino_t> inodes;
    Progress seen;
    int versions = 0;

    // False with `fault` when a version that appeared does not read.
    bool Poll(const fs::path& folder, std::string& fault) {
        bool changed = false;
        for (const char* name : {kRunFile, kCollectFile, kWinsFile}) {
            struct stat info {};
            const ino_t inode = ::stat((folder / name).c_str(), &info) == 0 ? info.st_ino : 0;
            if (inodes[name] != inode) changed = true;
            inodes[name] = inode;
        }
        if (!changed) return true;
        Progress now;
        if (!ReadProgress(folder, now, fault)) return false;
        if (const std::string lost = Lost(seen, now); !lost.empty()) return (fault = "while running: " + lost), false;
        seen = now;
        ++versions;
        return true;
    }
};

[[noreturn]] void PlayInChild(const fs::path& root, std::uint32_t seed) {
    ::setenv("TMPDIR", root.c_str(), 1);
    if (std::FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
    PlaytestOptions options;
    options.seed = seed;
    options.keepSaves = true;
    PlayOneRun(options, seed);
    std::_Exit(0);
}

// A fresh start of the game in the killed run's folder: it must reach the title, and Load must continue.
[[noreturn]] void ContinueInChild(const fs::path& saves) {
    if (std::FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
    engine::Paths::SetPersistentDataPath(saves.string());
    engine::Settings::UseFile((saves / "settings.json").string());
    RegisterComponentTypes();
    engine::LogCapture log;
    auto world = std::make_unique<engine::World>();
    GameBoot boot(*world, BootOptions{});
    float waited = 0;
    while (!boot.Ready() && !boot.Failed() && waited < kBootLimitSeconds) {
        boot.Update();
        world->Tick(kFrameSeconds);
        waited += kFrameSeconds;
    }
    if (!boot.Ready()) std::_Exit(2);
    if (fs::exists(saves / kRunFile) && PlayerManager::Instance) {
        PlayerManager::Instance->LoadGame();
        for (float t = 0; t < kLoadSeconds; t += kFrameSeconds)
            world->Tick(kFrameSeconds);
        if (!PlayerManager::Instance->playerData) std::_Exit(3);
    }
    for (const auto& entry : fs::directory_iterator(saves)) {
        if (entry.path().extension() == ".bad") std::_Exit(4);
    }
    if (log.Contains("LoadGame:") || log.Contains("is unreadable")) std::_Exit(5);
    std::_Exit(0);
}

int WaitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return status;
}

// Wall time of one whole run, to spread the kills over.
double TimeOneRun(const fs::path& root, std::uint32_t seed) {
    fs::create_directories(root);
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) PlayInChild(root, seed);
    WaitFor(child);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Trial {
    bool killed = false;
    int versions = 0;
    std::string fault;
};

Trial KillOnce(const fs::path& root, std::uint32_t seed, double killAfter) {
    Trial trial;
    fs::create_directories(root);
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) PlayInChild(root, seed);
    Watch watch;
    bool exited = false;
    while (std::chrono::duration<double>(Clock::now() - start).count() < killAfter) {
        if (const auto saves = SaveFolderIn(root); saves && trial.fault.empty()) watch.Poll(*saves, trial.fault);
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            exited = true;
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    if (!exited) {
        ::kill(child, SIGKILL);
        WaitFor(child);
        trial.killed = true;
    }
    trial.versions = watch.versions;
    if (!trial.fault.empty()) return trial;
    const auto saves = SaveFolderIn(root);
    if (!saves) return trial;  // killed before the first save folder was made
    Progress after;
    if (!ReadProgress(*saves, after, trial.fault)) return trial;
    if (std::string lost = Lost(watch.seen, after); !lost.empty()) {
        trial.fault = lost;
        return trial;
    }
    const pid_t checker = ::fork();
    if (checker == 0) ContinueInChild(*saves);
    const int status = WaitFor(checker);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        trial.fault = WIFEXITED(status) ? "the next start failed with code " + std::to_string(WEXITSTATUS(status))
                                        : "the next start crashed";
    }
    return trial;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Kills a playing game at random moments and checks that its saves survive."};
    int kills = 200;
    std::uint32_t seed = 1;
    int seeds = 4;
    std::string keep;
    app.add_option("--kills", kills, "number of runs to kill");
    app.add_option("--seed", seed, "first run seed and seed of the kill moments");
    app.add_option("--seeds", seeds, "how many run seeds to take turns with");
    app.add_option("--keep", keep, "folder that keeps the saves of failed trials");
    CLI11_PARSE(app, argc, argv);

    CommonUtil::SetKeys(CipherKeys{});
    const fs::path root = fs::temp_directory_path() / ("lanterns-save-kill-" + std::to_string(::getpid()));
    std::vector<double> durations;
    for (int i = 0; i < seeds; ++i)
        durations.push_back(TimeOneRun(root / ("timing-" + std::to_string(i)), seed + i));

    std::mt19937 random(seed);
    int failures = 0;
    int killed = 0;
    int versions = 0;
    for (int i = 0; i < kills; ++i) {
        const int which = i % seeds;
        const double killAfter = std::uniform_real_distribution<double>(0.0, durations[which])(random);
        const fs::path folder = root / ("kill-" + std::to_string(i));
        const Trial trial = KillOnce(folder, seed + which, killAfter);
        killed += trial.killed ? 1 : 0;
        versions += trial.versions;
        if (!trial.fault.empty()) {
            ++failures;
            std::cerr << "kill " << i << " (seed " << seed + which << ", after " << killAfter << " s): " << trial.fault
                      << "\n";
            if (!keep.empty()) {
                std::error_code ignored;
                fs::copy(folder, fs::path(keep) / folder.filename(), fs::copy_options::recursive, ignored);
            }
        }
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
    std::cout << "{\"trials\": " << kills << ", \"killed\": " << killed << ", \"save_versions_seen\": " << versions
              << ", \"failures\": " << failures << "}" << std::endl;
    return failures == 0 ? 0 : 1;
}
