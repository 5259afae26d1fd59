// One button of the debug menu: what it does, its label (its identity) and section, and
// what it writes to the menu's log when pressed.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Zorvikon {

class DebugAction {
public:
    // May be empty: the action then only logs.
    std::function<void()> action;

    DebugAction(std::function<void()> action_, std::string name, std::string section, std::string logMsg)
        : action(std::move(action_)), _logMsg(std::move(logMsg)), _name(std::move(name)), _section(std::move(section))
    {
    }

    // Empty: nothing is logged.
    const std::string& logMsg() const { return _logMsg; }
    const std::string& name() const { return _name; }
    const std::string& section() const { return _section; }

private:
    std::string _logMsg;
    std::string _name;
    std::string _section;
};

}  // namespace Zorvikon
