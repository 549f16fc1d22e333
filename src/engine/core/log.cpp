#include "engine/core/log.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <unordered_map>

#include "engine/core/log_output.h"

namespace engine {
namespace {

// Distinct message kinds counted for the terminal; past this many, new kinds are shown without counting.
constexpr std::size_t kMaxCountedKinds = 4096;

const char* Prefix(LogLevel level) {
    return level == LogLevel::Error ? "[error]" : "[info] ";
}

// The bounded file: appended line by line, turned into one older copy when it grows too large.
class LogFile {
public:
    ~LogFile() { Close(); }

    bool Open(const std::string& path, std::size_t maxBytes) {
        std::FILE* file = std::fopen(path.c_str(), "a");
        if (!file) return false;
        Close();
        file_ = file;
        path_ = path;
        maxBytes_ = maxBytes;
        std::fseek(file_, 0, SEEK_END);
        const long at = std::ftell(file_);
        size_ = at > 0 ? static_cast<std::size_t>(at) : 0;
        return true;
    }
    void Close() {
        if (file_) std::fclose(file_);
        file_ = nullptr;
    }
    bool IsOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }

    void Append(LogLevel level, std::string_view message) {
        if (!file_) return;
        if (size_ + message.size() + 9 > maxBytes_ && size_ > 0) Turn();
        if (!file_) return;
        const int written =
            std::fprintf(file_, "%s %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        // Errors reach the disk at once, so that a crash right after one still leaves it in the file.
        if (level == LogLevel::Error) std::fflush(file_);
        if (written > 0) size_ += static_cast<std::size_t>(written);
    }

private:
    void Turn() {
        std::fclose(file_);
        file_ = nullptr;
        std::error_code ignored;
        std::filesystem::rename(path_, path_ + ".1", ignored);
        file_ = std::fopen(path_.c_str(), "w");
        size_ = 0;
    }

    std::FILE* file_ = nullptr;
    std::string path_;
    std::size_t maxBytes_ = 0;
    std::size_t size_ = 0;
};

struct LogState {
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    LogLevel terminal = LogLevel::Error;
    LogFile file;
    std::unordered_map<std::string, int> shown;  // terminal lines by message kind
};

LogState& State() {
    static LogState state;
    return state;
}

// A message without its numbers and ids: each word that holds a digit becomes '#', so that "Card [12]" and
// "Card [7]" are one kind of message.
std::string KindOf(std::string_view message) {
    std::string kind;
    kind.reserve(message.size());
    for (std::size_t i = 0; i < message.size();) {
        if (!std::isalnum(static_cast<unsigned char>(message[i]))) {
            kind += message[i++];
            continue;
        }
        std::size_t end = i;
        bool digit = false;
        for (; end < message.size() && std::isalnum(static_cast<unsigned char>(message[end])); ++end)
            digit = digit || std::isdigit(static_cast<unsigned char>(message[end]));
        if (digit) {
            kind += '#';
        } else {
            kind.append(message.substr(i, end - i));
        }
        i = end;
    }
    return kind;
}

void ToTerminal(LogState& state, LogLevel level, std::string_view message) {
    if (level < state.terminal) return;
    const std::string kind = KindOf(message);
    int* count = nullptr;
    if (auto found = state.shown.find(kind); found != state.shown.end()) {
        count = &found->second;
    } else if (state.shown.size() < kMaxCountedKinds) {
        count = &state.shown.emplace(kind, 0).first->second;
    }
    if (count && ++*count > LogOutput::kTerminalRepeats) {
        if (*count == LogOutput::kTerminalRepeats + 1) {
            const int length = static_cast<int>(message.size());
            if (state.file.IsOpen()) {
                std::fprintf(stderr, "%s %.*s (repeats: further copies go to %s only)\n", Prefix(level), length,
                             message.data(), state.file.path().c_str());
            } else {
                std::fprintf(stderr, "%s %.*s (repeats: further copies are not shown)\n", Prefix(level), length,
                             message.data());
            }
        }
        return;
    }
    std::fprintf(stderr, "%s %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level < state.minimum) return;
    if (state.sink) {
        state.sink(level, message);
        return;
    }
    state.file.Append(level, message);
    ToTerminal(state, level, message);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}

LogLevel Log::MinimumLevel() {
    const LogState& state = State();
    const bool someoneTakesInfo = state.sink || state.file.IsOpen() || state.terminal == LogLevel::Info;
    return someoneTakesInfo ? state.minimum : LogLevel::Error;
}

void LogOutput::SetTerminalLevel(LogLevel level) {
    State().terminal = level;
}

bool LogOutput::OpenFile(const std::string& path, std::size_t maxBytes) {
    return State().file.Open(path, maxBytes);
}

void LogOutput::CloseFile() {
    State().file.Close();
}

LogCapture::LogCapture() : previousLevel_(State().minimum) {
    Log::SetMinimumLevel(LogLevel::Info);
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
    Log::SetMinimumLevel(previousLevel_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
