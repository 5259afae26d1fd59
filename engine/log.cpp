// Log lines reach the listeners, then the innermost capture, or stderr.
#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Zorvikon {
namespace {

// Routes each log line first to the registered sinks, then to the innermost capture if one is
// alive, otherwise to stderr when its level is high enough. Info, Warning and Error all pass
// through Write. Sinks and captures register themselves in their constructors and leave in their
// destructors, sharing the globals here, which have no locking. Captures form a stack linked
// through outer_, so they must end in the reverse order of their creation.
LogCapture* innermostCapture = nullptr;
LogLevel printLevel = LogLevel::Info;

struct SinkEntry {
    std::uint64_t serial;
    LogSink* sink;
};
std::vector<SinkEntry> sinks;
std::uint64_t nextSinkSerial = 1;
bool delivering = false;

// Compares serials, not addresses: a sink created during the walk may sit where a removed one was,
// and its new serial keeps it from being taken for the old one.
bool StillListening(const SinkEntry& entry)
{
    return std::any_of(sinks.begin(), sinks.end(), [&](const SinkEntry& live) { return live.serial == entry.serial; });
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text)
{
    if (!sinks.empty() && !delivering) {
        const LogLine line{level, std::string(text)};
        delivering = true;
        // A listener may add or remove listeners: the walk is over a copy, and one removed
        // meanwhile is passed over.
        const std::vector<SinkEntry> listening = sinks;
        for (const SinkEntry& entry : listening)
            if (StillListening(entry)) entry.sink->listener_(line);
        delivering = false;
    }
    if (innermostCapture) {
        innermostCapture->lines_.push_back(LogLine{level, std::string(text)});
        return;
    }
    // The level limit applies to printing alone: by now the listeners have been served, and a
    // capture would have taken the line and returned.
    if (level < printLevel) return;
    const std::string_view prefix = Prefix(level);
    // A string_view need not end in a zero, so each length is passed as the precision.
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(prefix.size()), prefix.data(), static_cast<int>(text.size()),
                 text.data());
}

void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
void SetPrintLevel(LogLevel minimum) { printLevel = minimum; }

std::string_view Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace Log

LogSink::LogSink(Listener listener) : listener_(std::move(listener)), serial_(nextSinkSerial++)
{
    sinks.push_back({serial_, this});
}

LogSink::~LogSink()
{
    std::erase_if(sinks, [this](const SinkEntry& entry) { return entry.serial == serial_; });
}

LogCapture::LogCapture() : outer_(innermostCapture) { innermostCapture = this; }

LogCapture::~LogCapture() { innermostCapture = outer_; }

std::size_t LogCapture::Count(LogLevel level, std::string_view text) const
{
    std::size_t count = 0;
    for (const LogLine& line : lines_)
        if (line.level == level && line.text == text) ++count;
    return count;
}

std::size_t LogCapture::CountContaining(LogLevel level, std::string_view fragment) const
{
    std::size_t count = 0;
    for (const LogLine& line : lines_)
        if (line.level == level && line.text.find(fragment) != std::string::npos) ++count;
    return count;
}

std::size_t LogCapture::CountOf(LogLevel level) const
{
    std::size_t count = 0;
    for (const LogLine& line : lines_)
        if (line.level == level) ++count;
    return count;
}

}  // namespace Zorvikon
