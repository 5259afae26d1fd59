// Log lines go to the innermost capture, or to stderr.
#include "engine/log.h"

#include <cstdio>

namespace Zorvikon {
namespace {

// Top of a stack of live captures linked through outer_. While it is null, lines go to stderr.
LogCapture* innermostCapture = nullptr;
LogLevel printLevel = LogLevel::Info;

const char* Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text)
{
    // A capture takes the line before the print level is looked at, so it also records lines that
    // would not be printed.
    if (innermostCapture) {
        innermostCapture->lines_.push_back(LogLine{level, std::string(text)});
        return;
    }
    if (level < printLevel) return;
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
void SetPrintLevel(LogLevel minimum) { printLevel = minimum; }

}  // namespace Log

// Captures nest by remembering the one they replace. They must end in the reverse order of their
// creation, or the destructor would put back the wrong one.
LogCapture::LogCapture() : outer_(innermostCapture) { innermostCapture = this; }

LogCapture::~LogCapture() { innermostCapture = outer_; }

std::size_t LogCapture::Count(LogLevel level, std::string_view text) const
{
    std::size_t count = 0;
    for (const LogLine& line : lines_)
        if (line.level == level && line.text == text) ++count;
    return count;
}

// An empty fragment is found in every text, so it counts all lines of the level.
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
