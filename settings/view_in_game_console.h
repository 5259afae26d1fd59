// The in-game log console: the latest log lines, newest first, in a text that the debug
// menu shows and hides. It hears the log from the moment it is made, hidden or not.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class LogSink;
struct LogLine;
class Text;

class View_InGameConsole : public Component {
public:
    Handle<Text> _text;
    std::size_t _maxLines = 60;

    ~View_InGameConsole() override;

protected:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    void Hear(const LogLine& line);

    std::unique_ptr<LogSink> sink_;
    std::deque<std::string> lines_;
    bool changed_ = false;
};

}  // namespace Zorvikon
