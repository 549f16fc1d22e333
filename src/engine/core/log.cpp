#include "engine/core/log.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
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

    // `flushNow` puts the line on the disk at once, so that a crash right after it still leaves it in the file.
    void Append(LogLevel level, std::string_view message, bool flushNow) {
        if (!file_) return;
        if (size_ + message.size() + 9 > maxBytes_ && size_ > 0) Turn();
        if (!file_) return;
        const int written =
            std::fprintf(file_, "%s %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        if (flushNow) std::fflush(file_);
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

// Looks kinds up by a view of their text, without building a string for each line.
struct KindHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view kind) const { return std::hash<std::string_view>{}(kind); }
};

struct LogState {
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    LogLevel terminal = LogLevel::Error;
    LogFile file;
    // Lines from the terminal level up, by message kind: a format, or for a finished line its text without numbers.
    std::unordered_map<std::string, int, KindHash, std::equal_to<>> shown;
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

// The count of one more line of `kind`; null past the number of kinds that are counted.
int* CountLine(LogState& state, std::string_view kind) {
    if (auto found = state.shown.find(kind); found != state.shown.end()) {
        ++found->second;
        return &found->second;
    }
    if (state.shown.size() >= kMaxCountedKinds) return nullptr;
    return &state.shown.emplace(std::string(kind), 1).first->second;
}

void ToTerminal(const LogState& state, LogLevel level, std::string_view message, const int* count) {
    if (count && *count > LogOutput::kTerminalRepeats) {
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

// `format` is the kind of a line made from one; a finished line is of the kind of its text.
void Dispatch(LogState& state, LogLevel level, std::string_view message, std::optional<std::string_view> format) {
    if (level < state.minimum) return;
    if (state.sink) {
        state.sink(level, message);
        return;
    }
    const bool toTerminal = level >= state.terminal;
    const int* count = nullptr;
    if (toTerminal) count = format ? CountLine(state, *format) : CountLine(state, KindOf(message));
    // A repeated error is flushed with the lines around it, not on its own: normal play may repeat one often.
    const bool newError = level == LogLevel::Error && (!count || *count <= LogOutput::kTerminalRepeats);
    state.file.Append(level, message, newError);
    if (toTerminal) ToTerminal(state, level, message, count);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Dispatch(State(), level, message, std::nullopt);
}

bool Log::Takes(LogLevel level, std::string_view kind) {
    const LogState& state = State();
    if (level < state.minimum) return false;
    if (state.sink || state.file.IsOpen()) return true;
    if (level < state.terminal) return false;
    const auto found = state.shown.find(kind);
    // The first copy past the repeats is still shown, with its note.
    return found == state.shown.end() || found->second <= LogOutput::kTerminalRepeats;
}

void Log::WriteOfKind(LogLevel level, std::string_view message, std::string_view kind) {
    Dispatch(State(), level, message, kind);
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
    return Contains(fragment, LogLevel::Info) || Contains(fragment, LogLevel::Error);
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
    for (const auto& line : lines_) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
