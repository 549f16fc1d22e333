#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& CurrentMinimum() {
    static LogLevel level = LogLevel::Info;
    return level;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level < CurrentMinimum()) return;
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info] ",
                 static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    CurrentMinimum() = level;
}
LogLevel Log::MinimumLevel() {
    return CurrentMinimum();
}

LogCapture::LogCapture() : previousLevel_(Log::MinimumLevel()) {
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
