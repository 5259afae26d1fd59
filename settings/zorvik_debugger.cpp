/*
 * Keeps the debug actions, their section names and the log in the run's state, and tells listeners
 * when something is added. AddAction stores an action, rebuilds the section list from all actions
 * and then raises OnAddAction; CallAction runs one by name and logs its message, which raises
 * OnAddLog. No menu is needed for this: what was added earlier waits in the state until a menu
 * reads it.
 */
#include "settings/zorvik_debugger.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "settings/manager_zorvik_debugger.h"

namespace Zorvikon {

ZorvikDebuggerState& ZorvikDebugger::State() { return Engine::Current().RunState<ZorvikDebuggerState>(); }

const std::vector<DebugAction>& ZorvikDebugger::actions() { return State()._actions; }
const std::vector<std::string>& ZorvikDebugger::sections() { return State()._sections; }
const std::string& ZorvikDebugger::log() { return State()._log; }
CallbackList<>& ZorvikDebugger::OnAddAction() { return State().OnAddAction; }
CallbackList<>& ZorvikDebugger::OnAddLog() { return State().OnAddLog; }

bool ZorvikDebugger::CanEnableDebugger()
{
    const Application& application = Engine::Current().application();
    return application.IsDevelopmentBuild() || application.IsEditor();
}

void ZorvikDebugger::Initialize()
{
    Engine& engine = Engine::Current();
    // A menu that already lives is left as it is, so its open panel is not hidden.
    if (Manager_ZorvikDebugger::instance.Get(engine) || !CanEnableDebugger()) return;
    InstantiateDebugger();
    // Looked up again because the menu enters itself in `instance` when it is created, and none is
    // there if the template was missing. A fresh menu starts with its panel closed.
    if (Manager_ZorvikDebugger* menu = Manager_ZorvikDebugger::instance.Get(engine)) menu->HidePanel();
}

void ZorvikDebugger::InstantiateDebugger()
{
    Engine& engine = Engine::Current();
    auto menu = engine.resources().Load<ObjectTemplate>(MENU_PATH);
    if (!menu || !menu->IsSet()) {
        Zorvikon::Log::Error("There is no debug menu at \"" + std::string(MENU_PATH) + "\"; none is made.");
        return;
    }
    engine.Instantiate(*menu).SetName(std::string(MENU_NAME));
}

void ZorvikDebugger::AddAction(std::function<void()> action, const std::string& name, const std::string& section,
                               const std::string& log)
{
    ImplementAction(DebugAction(std::move(action), name, section, log));
    // Must come before the callback, as the menu reads the sections while answering it.
    UpdateSectionList();
    State().OnAddAction.Invoke();
}

void ZorvikDebugger::ImplementAction(DebugAction action)
{
    auto& actions = State()._actions;
    auto same = std::find_if(actions.begin(), actions.end(),
                             [&](const DebugAction& existing) { return existing.name() == action.name(); });
    // Names are unique: registering A, B and then A again leaves A, B with the new A in its old
    // place, so buttons keep their order.
    if (same != actions.end())
        *same = std::move(action);
    else
        actions.push_back(std::move(action));
}

void ZorvikDebugger::UpdateSectionList()
{
    ZorvikDebuggerState& state = State();
    // Rebuilt from nothing, because a replaced action may have been the last one in its old
    // section.
    std::vector<std::string> sections;
    for (const DebugAction& action : state._actions)
        if (std::find(sections.begin(), sections.end(), action.section()) == sections.end())
            sections.push_back(action.section());
    // Plain string order, in which capitals come first: "Zoo" is before "apple".
    std::stable_sort(sections.begin(), sections.end());
    state._sections = std::move(sections);
}

void ZorvikDebugger::CallAction(const std::string& actionName)
{
    const auto& actions = State()._actions;
    auto found = std::find_if(actions.begin(), actions.end(),
                              [&](const DebugAction& action) { return action.name() == actionName; });
    if (found == actions.end()) return;
    // Copies: the action may register actions, which moves the list.
    const std::function<void()> action = found->action;
    const std::string message = found->logMsg();
    // Calling an empty std::function would throw; such an action still logs its message.
    if (action) action();
    Log(message);
}

void ZorvikDebugger::Log(const std::string& newLog)
{
    if (newLog.empty()) return;
    ZorvikDebuggerState& state = State();
    // Newest first: logging A and then B gives B, a blank line, then A.
    state._log = newLog + "\n\n" + state._log;
    state.OnAddLog.Invoke();
}

// Returns copies in order of registration, so the caller's list stays valid when later
// registrations move the stored one.
std::vector<DebugAction> ZorvikDebugger::GetSectionActions(const std::string& section)
{
    std::vector<DebugAction> found;
    for (const DebugAction& action : State()._actions)
        if (action.section() == section) found.push_back(action);
    return found;
}

}  // namespace Zorvikon
