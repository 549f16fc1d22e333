#pragma once
// The playtest program: plays the real game with no window by touches at screen positions, reading the game's
// state only to decide where to touch. After every action it checks that each card is in exactly one pile,
// that grid and units agree and that no value is NaN, and it calls a run stuck when nothing moves for
// 120 game seconds.
#include <cstdint>
#include <string>
#include <vector>

struct PlaytestOptions {
    std::uint32_t seed = 1;
    int runs = 1;
    std::string policy = "greedy";  // "greedy" or "random"
    int difficulty = 0;             // 0: the first difficulty
    int language = 0;
    int speed = 0;  // the game speed, 1-3; 0: one by the seed
    std::string dataDir;
    std::string shotsDir;  // when set, a picture of each kind of screen
    int width = 1280;      // the screen the game lays itself out for, and the pictures' size
    int height = 720;
    bool keepSaves = false;     // the run's folder of saves stays when the run ends
    bool battlesOnly = false;   // each run ends with its first battle
    bool printHistory = false;  // each run's history follows its line, one event a line
    bool listen = false;        // opens the sound device and plays in real time, to be heard or recorded
};

// One run as the JSON line reports it.
struct RunReport {
    std::uint32_t seed = 0;
    std::string outcome;  // won, lost, stuck, broken, limit
    int level = 1;
    // The difficulty and the heroes (role ids, in slot order) the run really started with, read from the game.
    int difficulty = 0;
    std::vector<int> team;
    // The game speed of the battle bar in the first battle (0: no battle), after the greedy player set it.
    int speed = 0;
    int battles = 0;
    // The rounds of the run's longest battle.
    int longestBattle = 0;
    int cardsPlayed = 0;
    // Effect copies the effect spawners handed out, sounds started, and of those the sounds that effect copies
    // started (casts, hits, steps, deaths, traps; not the cards' and the interface's own), over the run.
    std::uint64_t effects = 0;
    std::uint64_t sounds = 0;
    std::uint64_t effectSounds = 0;
    float gameSeconds = 0;
    float cpuSeconds = 0;
    // The process's resident memory when the run ended, to see that it does not grow from run to run.
    float residentMegabytes = 0;
    std::string digest;
    // Why a run is broken or stuck; not part of the line.
    std::string reason;
    // What happened, in order: places entered, cards played, battles ended, the heroes at the end. The digest
    // is its hash.
    std::string history;

    void Note(const std::string& event) { history += event + ";"; }
    std::string Json() const;
    // stuck and broken fail the program.
    bool Failed() const { return outcome == "stuck" || outcome == "broken"; }
};

// Plays one run of the game with the given seed.
RunReport PlayOneRun(const PlaytestOptions& options, std::uint32_t seed);
