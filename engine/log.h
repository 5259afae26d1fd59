// The system's error channel: info, warning and error lines, listeners on them (an in-game
// console), and a capture for tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvikon {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Lines below this level are dropped when nothing captures them (benchmarks, quiet runs).
void SetPrintLevel(LogLevel minimum);
// What a printed line starts with: "[info] ", "[warning] " or "[error] ".
std::string_view Prefix(LogLevel level);
}  // namespace Log

// While alive, every log line goes to this capture (the innermost one) instead of stderr.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    std::size_t Count(LogLevel level, std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    // Lines of that level whose text contains the fragment.
    std::size_t CountContaining(LogLevel level, std::string_view fragment) const;
    std::size_t CountOf(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
    LogCapture* outer_;
};

// While alive, hears every log line, captured or printed, in the order written. A line
// written by a listener itself reaches no listener (it is still captured or printed), so
// a listener that logs cannot loop. Main thread only.
class LogSink {
public:
    using Listener = std::function<void(const LogLine& line)>;

    explicit LogSink(Listener listener);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    friend void Log::Write(LogLevel, std::string_view);
    Listener listener_;
    std::uint64_t serial_;
};

}  // namespace Zorvikon
