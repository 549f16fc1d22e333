/*
 * Parses the command line, then runs the game or exits early.
 */
#include "app/Launch.h"

int main(int argc, char** argv) {
    LaunchOptions options;
    int exitCode = 0;
    if (!ParseLaunchOptions(argc, argv, options, exitCode)) return exitCode;
    return RunGame(options);
}
