#include "playtest/Playtest.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include <unistd.h>

#include "app/ComponentTable.h"
#include "app/GameBoot.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "data/AttrConstan.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/format.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/platform/window.h"
#include "engine/render/presenter.h"
#include "engine/world/world.h"
#include "playtest/BattlePolicy.h"
#include "playtest/BattleSight.h"
#include "playtest/Invariants.h"
#include "playtest/RunPolicy.h"
#include "playtest/Session.h"
#include "playtest/Touch.h"
#include "run/PlayerManager.h"
#include "run/windows/WindowsClearance.h"
#include "scene/MyAudioSource.h"
#include "scene/SpawnTools.h"
#include "ui/WindowsAction.h"

namespace {

using namespace playtest;

constexpr float kBootLimitSeconds = 30.0f;
// Nothing in the state moved for this long: the game hangs.
constexpr float kStuckSeconds = 120.0f;
// A whole run longer than this in game time is given up as stuck by the greedy player; the random player stops
// sooner, with the outcome "limit".
constexpr float kRunLimitSeconds = 6.0f * 3600.0f;
constexpr float kRandomLimitSeconds = 20.0f * 60.0f;
// The random player leaves the game and starts it again about once in this many actions.
constexpr int kLeaveOneIn = 300;
// A battle the greedy player has not ended by this round will not end: the foes cannot be reached or hurt.
constexpr int kBattleRoundLimit = 60;
// After a battle's end, the time within which the game shows what follows it.
constexpr float kVerdictSeconds = 3.0f;

std::uint64_t Fnv(const std::string& text, std::uint64_t hash = 1469598103934665603ull) {
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string TeamText(const std::vector<int>& team, const char* between = " ") {
    std::string text;
    for (const int roleId : team)
        text += (text.empty() ? "" : between) + std::to_string(roleId);
    return text;
}

// The resident memory of this process in megabytes, from the kernel's account of it; 0 where there is none.
float ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<float>(resident) * static_cast<float>(sysconf(_SC_PAGESIZE)) / (1024.0f * 1024.0f);
}

// The living units of one side with their cells and HP, to say why a battle does not end.
std::string UnitsText(bool heroes) {
    std::string text;
    for (const UnitSight& unit : UnitsOf(heroes)) {
        text += engine::Format("{0}{1} at {2}_{3} hp {4} block {5}", text.empty() ? "" : ", ", unit.id,
                               unit.cells.empty() ? -1 : unit.cells.front().x,
                               unit.cells.empty() ? -1 : unit.cells.front().y, unit.hp, unit.block);
    }
    return text.empty() ? "none" : text;
}

// The frontmost window and the names of its controls, to say where a run got lost.
std::string FrontControls() {
    const std::vector<Tappable> controls = Screen::Controls();
    if (controls.empty()) return "nothing to tap";
    std::string text = controls.front().window + ":";
    for (const Tappable& control : controls) {
        if (control.window == controls.front().window) text += " " + control.name;
    }
    text += "; shown:";
    for (const std::string& window : Screen::ShownWindows())
        text += " " + window;
    return text;
}

// Pictures of the kinds of screen a run passes through, drawn offscreen, when the options ask for them.
class Shots {
public:
    Shots(const std::string& folder, glm::ivec2 size) : folder_(folder) {
        if (folder_.empty()) return;
        engine::WindowOptions options;
        options.size = size;
        options.offscreen = true;
        options.vsync = false;
        std::string error;
        presenter_ = engine::Presenter::Open(options, error);
        if (!presenter_) std::fprintf(stderr, "no pictures: %s\n", error.c_str());
        std::filesystem::create_directories(folder_);
    }
    // One picture of each kind: a later call with a kind already taken draws nothing.
    void Take(engine::World& world, const std::string& kind) {
        if (!presenter_ || std::find(taken_.begin(), taken_.end(), kind) != taken_.end()) return;
        taken_.push_back(kind);
        presenter_->Draw(world);
        presenter_->SaveFrame((std::filesystem::path(folder_) / (kind + ".png")).string());
    }
    // The first time each window shows.
    void TakeWindows(engine::World& world) {
        if (!presenter_) return;
        for (const std::string& window : Screen::ShownWindows())
            Take(world, window);
    }

private:
    std::string folder_;
    std::unique_ptr<engine::Presenter> presenter_;
    std::vector<std::string> taken_;
};

// A fresh folder of saves and settings for one run, gone when the run ends.
class SaveFolder {
public:
    SaveFolder(std::uint32_t seed, bool keep) : keep_(keep) {
        path_ = std::filesystem::temp_directory_path() /
                engine::Format("lanterns-playtest-{0}-{1}", seed, std::random_device{}());
        std::filesystem::create_directories(path_);
        previous_ = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath(path_.string());
        engine::Settings::UseFile((path_ / "settings.json").string());
    }
    ~SaveFolder() {
        engine::Settings::UseFile({});
        engine::Paths::SetPersistentDataPath(previous_);
        std::error_code ignored;
        if (!keep_) std::filesystem::remove_all(path_, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

private:
    std::filesystem::path path_;
    std::string previous_;
    bool keep_;
};

class Run {
public:
    Run(const PlaytestOptions& options, RunReport& report, std::uint32_t seed)
        : options_(options),
          report_(report),
          seed_(seed),
          random_(seed),
          player_(report, kStuckSeconds),
          shots_(options.shotsDir, {options.width, options.height}),
          policy_(player_, report, random_, options.difficulty) {}

    void Play() {
        const bool randomPolicy = options_.policy == "random";
        if (randomPolicy) engine::Settings::SetInt(WindowsAction::SpeedKey, SeedSpeed());
        if (!Boot(seed_)) return;
        int actions = 0;
        while (!player_.Over()) {
            if (report_.gameSeconds > (randomPolicy ? kRandomLimitSeconds : kRunLimitSeconds)) {
                player_.Finish(randomPolicy ? "limit" : "stuck", "the run took too long; in front: " + FrontControls());
                break;
            }
            shots_.TakeWindows(*session_.world);
            NoteWindows();
            if (Summary()) break;
            CountBattle();
            if (options_.battlesOnly && report_.battles > 0 && !inBattle_) {
                FirstBattleOver();
                break;
            }
            if (randomPolicy && ++actions % kLeaveOneIn == 0) {
                // Leaving the game at any moment: a new start, from the title, where Load continues the run.
                if (!Boot(seed_ + static_cast<std::uint32_t>(actions))) return;
                continue;
            }
            if (BattleInFront() && !randomPolicy) {
                if (!TapTowardsSpeed()) PlayHeroesTurn(player_, report_, random_, false);
            } else if (randomPolicy) {
                // Touches anywhere, mixed with plays of whole turns and considered steps elsewhere, so that the
                // random player gets through the front end and into battles.
                const int roll = std::uniform_int_distribution<int>(0, 3)(random_);
                const bool battle = BattleInFront();
                if (battle && roll == 0) {
                    PlayHeroesTurn(player_, report_, random_, true);
                } else if (!battle && roll < 2) {
                    if (!policy_.GreedyStep()) player_.Wait(kAfterTouch);
                } else {
                    policy_.RandomStep();
                }
            } else if (FoesTurnInFront() || !policy_.GreedyStep()) {
                // In the foes' turn a player watches and leaves the battle bar's piles alone; a step with nothing
                // to do waits too.
                player_.Wait(kAfterTouch);
            }
            player_.Check();
        }
    }

    const std::string& Outcome() const { return player_.outcome(); }

private:
    bool Boot(std::uint32_t seed) {
        BootOptions settings;
        settings.seed = seed;
        settings.difficultyId = options_.difficulty;
        settings.language = options_.language;
        session_.Start({static_cast<float>(options_.width), static_cast<float>(options_.height)}, settings);
        player_.SetWorld(session_.world.get());
        float waited = 0;
        while (!session_.boot->Ready() && !session_.boot->Failed() && waited < kBootLimitSeconds) {
            session_.boot->Update();
            session_.world->Tick(kFrameSeconds);
            waited += kFrameSeconds;
            report_.gameSeconds += kFrameSeconds;
        }
        if (session_.boot->Failed()) return player_.Finish("broken", session_.boot->error());
        if (!session_.boot->Ready()) return player_.Finish("stuck", "the boot never reached the title");
        winsAtStart_ = Wins();
        if (options_.listen && engine::AudioDevice::Open()) player_.PlayInRealTime();
        return true;
    }

    // The heroes' turn with nothing in front of the battle (a guide, a popup, a dialog).
    static bool BattleInFront() { return InHeroesTurn() && BattleLayersInFront(); }

    // A battle under way outside the heroes' turn, with nothing in front of it.
    static bool FoesTurnInFront() {
        const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
        const bool running = loop && loop->et != EventTime::All && loop->et != EventTime::BattleEnd;
        const WindowsAction* bar = WindowsAction::Instance;
        return running && !InHeroesTurn() && bar && bar->IsOpen() && BattleLayersInFront();
    }

    // Only the battle's own layers, which stay up through it, are frontmost.
    static bool BattleLayersInFront() {
        static const std::vector<std::string> battleLayers = {
            "WindowsAction",       "CardGameBattleUIManager", "CardInfoArea",      "UICardInfoArea", "UIRelicInfoArea",
            "EventSelectInfoArea", "WindowsRelics",           "WindowsBattleTips", "WindowsAnim",    "AdsManager"};
        const std::vector<Tappable> controls = Screen::Controls();
        return controls.empty() ||
               std::find(battleLayers.begin(), battleLayers.end(), controls.front().window) != battleLayers.end();
    }

    static std::size_t Wins() {
        const PlayerManager* run = PlayerManager::Instance;
        const auto* wins = run ? run->GetWinDatas() : nullptr;
        return wins ? wins->size() : 0;
    }

    // The run summary ends the run: won when the list of won runs grew.
    bool Summary() {
        const WindowsClearance* summary = WindowsClearance::Instance;
        if (!summary || !summary->gameObject().activeInHierarchy()) return false;
        // The collection shows won runs too; only a run that was played to its end counts.
        if (!PlayerManager::Instance || !PlayerManager::Instance->playerData) return false;
        player_.Finish(Wins() > winsAtStart_ ? "won" : "lost", {});
        return true;
    }

    // A battle counts when its turn loop starts; its end goes into the history with the heroes' HP.
    void CountBattle() {
        const TurnBaseAnalyzeManager* loop = TurnBaseAnalyzeManager::Instance();
        const bool running = loop && loop->et != EventTime::All && loop->et != EventTime::BattleEnd;
        if (running && !inBattle_) ++report_.battles;
        if (running) report_.longestBattle = std::max(report_.longestBattle, loop->round);
        if (running && options_.policy != "random" && loop->round > kBattleRoundLimit) {
            player_.Finish("stuck", engine::Format("battle {0} is still going in round {1}; the foes: {2}",
                                                   report_.battles, loop->round, UnitsText(false)));
        }
        // The speed the battle bar holds, from the first battle on (after the greedy player's taps on it).
        if (running && report_.battles == 1 && WindowsAction::Instance && WindowsAction::Instance->IsOpen())
            report_.speed = WindowsAction::Instance->speedValue;
        if (!running && inBattle_) report_.Note(engine::Format("end {0} {1}", report_.battles, HeroesText()));
        inBattle_ = running;
        // Each place of the route the run enters, once.
        const PlayerManager* run = PlayerManager::Instance;
        const auto& way = run && run->playerData ? run->playerData->currentGameWay : nullptr;
        if (way && (way->level != lastWay_.x || way->seq != lastWay_.y)) {
            lastWay_ = {way->level, way->seq};
            report_.Note(engine::Format("enter {0} {1} {2} {3}", way->level, way->seq, way->type, way->id));
        }
        NoteStart();
        float level = 0;
        if (PlayerManager::Instance && PlayerManager::Instance->GetAttr(AttrConstan::Scene, level))
            report_.level = std::max(report_.level, static_cast<int>(level));
    }

    // The difficulty and team of the run as the game holds them, once the run has begun. The greedy player
    // chooses the difficulty asked for; a run that began on another one is a fault of the player or the game.
    void NoteStart() {
        const PlayerManager* run = PlayerManager::Instance;
        if (!report_.team.empty() || !run || !run->playerData || run->playerData->occupationsData.empty()) return;
        report_.difficulty = run->playerData->difficultyLevelId;
        for (const OccupationData& hero : run->playerData->occupationsData)
            report_.team.push_back(hero.roleId);
        report_.Note(engine::Format("start {0} {1}", report_.difficulty, TeamText(report_.team)));
        if (options_.policy != "random" && options_.difficulty != 0 && report_.difficulty != options_.difficulty) {
            player_.Finish("broken", engine::Format("the run began on difficulty {0}, not on the {1} asked for",
                                                    report_.difficulty, options_.difficulty));
        }
    }

    // Each seed plays at one of the game speeds unless the options name one: the random player has it stored
    // from an earlier game, the greedy player sets it by the battle bar's arrows.
    int SeedSpeed() const {
        if (options_.speed != 0) return options_.speed;
        return WindowsAction::MinSpeed +
               static_cast<int>(seed_ % (WindowsAction::MaxSpeed - WindowsAction::MinSpeed + 1));
    }

    // A tap on the battle bar's arrow towards the seed's speed; false when the bar is there or not in view.
    bool TapTowardsSpeed() {
        const WindowsAction* bar = WindowsAction::Instance;
        if (!bar || !bar->IsOpen() || bar->speedValue == SeedSpeed()) return false;
        const char* arrow = bar->speedValue < SeedSpeed() ? "Faster" : "Slower";
        for (const Tappable& control : Screen::Controls()) {
            if (control.window == "WindowsAction" && control.name == arrow) {
                player_.Tap(control.screen);
                return true;
            }
        }
        return false;
    }

    // The windows shown, into the history whenever they change.
    void NoteWindows() {
        std::string shown;
        for (const std::string& window : Screen::ShownWindows())
            shown += window + " ";
        if (shown == lastWindows_) return;
        lastWindows_ = shown;
        report_.Note("windows " + shown);
    }

    // In the battles-only mode the run ends with its first battle: lost when the run's summary follows it,
    // won when anything else does.
    void FirstBattleOver() {
        player_.Wait(kVerdictSeconds);
        if (player_.Over()) return;
        const WindowsClearance* summary = WindowsClearance::Instance;
        player_.Finish(summary && summary->gameObject().activeInHierarchy() ? "lost" : "won", {});
    }

    const PlaytestOptions& options_;
    RunReport& report_;
    std::uint32_t seed_;
    std::mt19937 random_;
    Player player_;
    Shots shots_;
    RunPolicy policy_;
    playtest::Session session_;
    std::size_t winsAtStart_ = 0;
    bool inBattle_ = false;
    // The level and place of the route entered last.
    glm::ivec2 lastWay_{-1};
    std::string lastWindows_;
};

}  // namespace

std::string RunReport::Json() const {
    return engine::Format(
        "{{\"seed\": {0}, \"outcome\": \"{1}\", \"difficulty\": {2}, \"team\": [{3}], \"level\": {4}, "
        "\"speed\": {5}, \"battles\": {6}, \"longest_battle\": {7}, \"cards_played\": {8}, \"effects\": {9}, "
        "\"sounds\": {10}, \"effect_sounds\": {11}, \"game_seconds\": {12}, \"cpu_seconds\": {13}, "
        "\"resident_mb\": {14}, \"digest\": \"{15}\"}}",
        seed, outcome, difficulty, TeamText(team, ", "), level, speed, battles, longestBattle, cardsPlayed, effects,
        sounds, effectSounds, gameSeconds, cpuSeconds, residentMegabytes, digest);
}

RunReport PlayOneRun(const PlaytestOptions& options, std::uint32_t seed) {
    const std::clock_t cpuStart = std::clock();
    const std::uint64_t effectsAtStart = SpawnTools::SpawnedEffects();
    const std::uint64_t soundsAtStart = engine::AudioSource::SoundsStarted();
    const std::uint64_t effectSoundsAtStart = MyAudioSource::EffectSoundsStarted();
    RunReport report;
    report.seed = seed;
    if (!options.dataDir.empty()) engine::Paths::SetDataPath(options.dataDir);
    static const bool registered = (RegisterComponentTypes(), true);
    (void)registered;
    {
        SaveFolder saves(seed, options.keepSaves);
        Run run(options, report, seed);
        run.Play();
        report.outcome = run.Outcome();
        report.Note(engine::Format("{0} {1}", report.outcome, HeroesText()));
        report.digest = engine::Format("{0}", Fnv(report.history));
    }
    if (options.listen) engine::AudioDevice::Close();
    report.cpuSeconds = static_cast<float>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    report.effects = SpawnTools::SpawnedEffects() - effectsAtStart;
    report.sounds = engine::AudioSource::SoundsStarted() - soundsAtStart;
    report.effectSounds = MyAudioSource::EffectSoundsStarted() - effectSoundsAtStart;
    report.residentMegabytes = ResidentMegabytes();
    return report;
}
