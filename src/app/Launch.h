#pragma once
// How the game is started: the command-line choices and the one function that boots, runs and ends a session.
#include <string>

struct LaunchOptions {
    std::string dataDir;  // packaged data folder; empty: "data" beside the program
    int width = 1280;
    int height = 720;
    std::string scene;  // a development scene instead of the front end
};

// Reads the command line into `options`; false (with a message printed) when it cannot be read or asks for help.
bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& options, int& exitCode);

// Boots the engine and the game data, opens the window and runs frames until the window closes. Returns the
// process exit code: 0 after a normal close, 1 when the data or the display cannot be had.
int RunGame(const LaunchOptions& options);
