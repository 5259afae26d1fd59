// The debug menu's registry: named actions grouped in sections (sorted by name), and the
// log of what was pressed, newest first. Any code may add actions; the menu
// (Manager_ZorvikDebugger, from the template "Zorvikon/ZorvikDebugger") shows them.
//
// The menu exists only in development builds (and the editor): there it is created at the
// start of the run, waiting hidden, and the debug code opens it.
//
//   ZorvikDebugger::AddAction([] { ... }, "Unlock All", "Progression", "Everything unlocked");
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/callback_list.h"
#include "settings/debug_action.h"

namespace Zorvikon {

class Engine;
struct SettingsModuleSetup;
void RegisterSettingsModule(Engine& engine, const SettingsModuleSetup& setup);

struct ZorvikDebuggerState {
    std::vector<DebugAction> _actions;
    std::vector<std::string> _sections;
    std::string _log = "Debugger Initialized Sucess...";
    CallbackList<> OnAddAction;
    CallbackList<> OnAddLog;
};

class ZorvikDebugger {
public:
    static constexpr std::string_view MENU_PATH = "Zorvikon/ZorvikDebugger";
    static constexpr std::string_view MENU_NAME = "ZorvikDebugger";

    static const std::vector<DebugAction>& actions();
    // The distinct sections of the actions, in text order.
    static const std::vector<std::string>& sections();
    static const std::string& log();
    // Raised after each registration and after each log entry.
    static CallbackList<>& OnAddAction();
    static CallbackList<>& OnAddLog();

    // True in a development build or in the editor.
    static bool CanEnableDebugger();
    // Creates the menu at the scene root, named "ZorvikDebugger" (a second one gives way to
    // the first and opens it). The action of the debug code.
    static void InstantiateDebugger();

    // An action with a name already registered takes its place; a new name comes last.
    static void AddAction(std::function<void()> action, const std::string& name, const std::string& section,
                          const std::string& log);
    // Runs the named action, then logs its message; an unknown name does nothing.
    static void CallAction(const std::string& actionName);
    // Puts the entry on top of the log, one empty line above the previous ones; an empty
    // entry is not written.
    static void Log(const std::string& newLog);
    // The actions of the section, in registration order.
    static std::vector<DebugAction> GetSectionActions(const std::string& section);

private:
    friend void Zorvikon::RegisterSettingsModule(Engine& engine, const SettingsModuleSetup& setup);
    static ZorvikDebuggerState& State();
    // A start hook: in development builds the menu is made at once and waits hidden.
    static void Initialize();
    static void ImplementAction(DebugAction action);
    static void UpdateSectionList();
};

}  // namespace Zorvikon
