#include "settings/view_in_game_console.h"

#include "engine/log.h"
#include "engine/ui/text.h"

namespace Zorvikon {

View_InGameConsole::~View_InGameConsole() = default;

void View_InGameConsole::OnCreated()
{
    sink_ = std::make_unique<LogSink>([this](const LogLine& line) { Hear(line); });
}

void View_InGameConsole::OnDestroyed() { sink_.reset(); }

void View_InGameConsole::Hear(const LogLine& line)
{
    // Only kept here: the text follows in the late calls, so a line written anywhere (in
    // the middle of a walk, during teardown) touches no widget.
    lines_.push_front(std::string(Log::Prefix(line.level)) + line.text);
    while (lines_.size() > _maxLines) lines_.pop_back();
    changed_ = true;
}

void View_InGameConsole::OnLateFrame()
{
    Text* text = _text.Get();
    if (!changed_ || !text || !text->IsActiveAndEnabled()) return;
    std::string shown;
    for (const std::string& line : lines_) {
        if (!shown.empty()) shown += '\n';
        shown += line;
    }
    text->text = std::move(shown);
    changed_ = false;
}

}  // namespace Zorvikon
