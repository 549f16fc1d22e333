#pragma once
// The two-level log. Messages go to standard error unless a sink is set; tests capture lines with LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"

namespace engine {

enum class LogLevel { Info = 0, Error = 1 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // A line made from a format belongs to the kind of its format, whatever its values.
    template <class A0, class... A>
    static void Info(std::string_view format, const A0& a0, const A&... args) {
        Emit(LogLevel::Info, format, a0, args...);
    }
    template <class A0, class... A>
    static void Error(std::string_view format, const A0& a0, const A&... args) {
        Emit(LogLevel::Error, format, a0, args...);
    }

    // Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped before they reach the sink.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

private:
    template <class... A>
    static void Emit(LogLevel level, std::string_view format, const A&... args) {
        // A line that no output would take (dropped by its level, or a repeat the terminal only counts) is not
        // worth formatting.
        if (!Takes(level, format)) return;
        WriteOfKind(level, Format(format, args...), format);
    }
    static bool Takes(LogLevel level, std::string_view kind);
    static void WriteOfKind(LogLevel level, std::string_view message, std::string_view kind);
};

// Collects every line written while it lives, and restores the previous sink afterwards.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    // Whether a line of that level holds the fragment.
    bool Contains(std::string_view fragment, LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
    LogLevel previousLevel_;
};

}  // namespace engine
