// build/playtest: plays seeded runs of the game by touches and prints one JSON line a run.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "playtest/Playtest.h"

// Returns 0 when no run failed, 1 when at least one did and 2 for a bad screen size. A failed run
// does not stop the ones after it.
int main(int argc, char** argv) {
    CLI::App app{"Plays the game by touches, with no window, and reports each run."};
    PlaytestOptions options;
    app.add_option("--seed", options.seed, "seed of the first run");
    app.add_option("--runs", options.runs, "number of runs, seeds counting up");
    app.add_option("--policy", options.policy, "greedy or random")->check(CLI::IsMember({"greedy", "random"}));
    app.add_option("--difficulty", options.difficulty, "difficulty id; 0 the first");
    app.add_option("--language", options.language, "language 0-7")->check(CLI::Range(0, 7));
    app.add_option("--speed", options.speed, "game speed 1-3; 0 one by the seed")->check(CLI::Range(0, 3));
    app.add_option("--data-dir", options.dataDir, "folder of the packed game data");
    app.add_flag("--battles", options.battlesOnly, "play only the first battle of each run");
    app.add_flag("--history", options.printHistory, "print what happened in each run after its line");
    app.add_flag("--listen", options.listen, "open the sound device and play in real time");
    app.add_option("--shots", options.shotsDir, "folder for a picture of each kind of screen");
    std::string size;
    app.add_option("--size", size, "screen size as WIDTHxHEIGHT (default 1280x720)");
    // This macro returns from main by itself on a parse error or a request for help, so no run
    // starts then.
    CLI11_PARSE(app, argc, argv);
    if (!size.empty()) {
        // Catches anything after the height: "1280x720" fills two fields and passes, "1280x720p"
        // fills three and is refused.
        char tail = 0;
        if (std::sscanf(size.c_str(), "%dx%d%c", &options.width, &options.height, &tail) != 2 || options.width < 320 ||
            options.height < 200 || options.width > 16384 || options.height > 16384) {
            std::cerr << "--size wants WIDTHxHEIGHT, such as 1280x720, not \"" << size << "\"\n";
            return 2;
        }
    }

    bool failed = false;
    for (int run = 0; run < options.runs; ++run) {
        const RunReport report = PlayOneRun(options, options.seed + static_cast<std::uint32_t>(run));
        // The flush puts each run's line out as soon as the run ends, even if a later run brings
        // the process down.
        std::cout << report.Json() << std::endl;
        if (options.printHistory) {
            // Prints the pieces between semicolons one to a line: "a;b" gives a and b. The last
            // piece needs no semicolon, a closing one adds no blank line, and an empty history
            // prints nothing.
            for (std::size_t at = 0, end = 0; at < report.history.size(); at = end + 1) {
                end = report.history.find(';', at);
                if (end == std::string::npos) end = report.history.size();
                std::cout << "  " << report.history.substr(at, end - at) << "\n";
            }
            // A leak check at exit ends the process without flushing.
            std::cout << std::flush;
        }
        if (report.Failed()) {
            std::cerr << "seed " << report.seed << ": " << report.outcome << ": " << report.reason << "\n";
            failed = true;
        }
    }
    return failed ? 1 : 0;
}
