#pragma once
// Where log lines go when no sink is set: standard error from the terminal level up (errors alone by default,
// each kind of message shown a few times and then only counted), and, once a log file is open, every line to
// that file, which is kept below a size by turning the full file into one older copy. The lines of one format
// are one kind whatever their values; a finished line's kind is its text with its numbers and ids left out.
// The first few errors of a kind reach the disk at once; its later copies go with the lines after them.
#include <cstddef>
#include <string>

#include "engine/core/log.h"

namespace engine {

class LogOutput {
public:
    // Standard error shows lines from this level up.
    static void SetTerminalLevel(LogLevel level);
    // How often one message is shown on standard error before further copies are only counted.
    static constexpr int kTerminalRepeats = 3;

    // Every line from then on is appended to the file at `path` as well; when it would grow past `maxBytes` it
    // becomes `path`.1 (replacing an older one) and a new file is begun. False, with nothing changed, when the
    // file cannot be opened.
    static bool OpenFile(const std::string& path, std::size_t maxBytes);
    static void CloseFile();
};

}  // namespace engine
