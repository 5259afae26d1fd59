/*
 * Draws the debug menu from state that ZorvikDebugger holds: the actions, their sections and the
 * log. A new action or log line raises a callback there, and this component answers by rebuilding
 * its buttons or copying the log text. A press goes the other way, by action name through
 * CallAction. What is kept here is the page index, which each rebuild checks against the section
 * list before using it.
 */
#include "settings/manager_zorvik_debugger.h"

#include "core/extension_component.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "settings/zorvik_debugger.h"

namespace Zorvikon {

void Manager_ZorvikDebugger::OnCreated()
{
    if (Manager_ZorvikDebugger* living = instance.Get(*this); living && living != this) {
        living->ShowPanel();
        engine().Destroy(object());
        return;
    }
    instance = this;
    object().SurviveSceneLoads();
    ZorvikDebugger::OnAddAction().Add({this, &Manager_ZorvikDebugger::UpdateDebuggerButtons});
    ZorvikDebugger::OnAddLog().Add({this, &Manager_ZorvikDebugger::UpdateDebuggerLog});
    // Tells OnDestroyed that there are callbacks to remove; a second menu returns above before
    // adding its own.
    listening_ = true;
    // Actions registered before the menu was made show at once.
    UpdateDebuggerButtons();
    UpdateDebuggerLog();
    Extension_Component::DoOnNextFrame(*this, [this] { CheckSelfActivation(); });
}

void Manager_ZorvikDebugger::OnDestroyed()
{
    if (!listening_) return;
    ZorvikDebugger::OnAddAction().Remove({this, &Manager_ZorvikDebugger::UpdateDebuggerButtons});
    ZorvikDebugger::OnAddLog().Remove({this, &Manager_ZorvikDebugger::UpdateDebuggerLog});
}

bool Manager_ZorvikDebugger::GetSavedEnabledState()
{
    const SettingsStore& settings = Engine::Current().settings();
    // A missing key counts as enabled; a stored 1 gives true, a 0 or other number false.
    return !settings.HasKey(SAVE_KEY) || settings.GetInt(SAVE_KEY) == 1;
}

void Manager_ZorvikDebugger::CheckSelfActivation() { object().SetActive(GetSavedEnabledState()); }

void Manager_ZorvikDebugger::ShowPanel()
{
    if (Object* panel = _panel.Get()) panel->SetActive(true);
}

void Manager_ZorvikDebugger::HidePanel()
{
    if (Object* panel = _panel.Get()) panel->SetActive(false);
}

bool Manager_ZorvikDebugger::PanelShown() const
{
    const Object* panel = _panel.Get();
    return panel && panel->ActiveInHierarchy();
}

void Manager_ZorvikDebugger::UpdateDebuggerButtons()
{
    ClearDebuggerButtons();
    UpdateShowingActions();
    CreateDebuggerButtons(showingActions);
}

void Manager_ZorvikDebugger::ClearDebuggerButtons()
{
    Object* root = _buttonsRoot.Get();
    if (!root) return;
    // Inactive children stay, so a hidden object under the root survives rebuilds.
    // CreateDebuggerButtons activates each button it makes, which is what lets this loop find them
    // next time.
    for (Object* button : root->Children())
        if (button->ActiveSelf()) engine().Destroy(*button);
}

void Manager_ZorvikDebugger::UpdateShowingActions()
{
    // The list can shrink between rebuilds, as re-registering an action under another section may
    // drop its old one: with index 2 and two sections left, 2 >= 2 sends the menu back to page 0.
    const std::vector<std::string>& sections = ZorvikDebugger::sections();
    // Without sections there is nothing to show: the index stays at the first page.
    if (_showingSectionIndex < 0 || static_cast<std::size_t>(_showingSectionIndex) >= sections.size())
        _showingSectionIndex = 0;
    if (sections.empty()) {
        showingActions.clear();
        if (Text* text = _sectionText.Get()) text->text.clear();
        return;
    }
    const std::string& section = sections[static_cast<std::size_t>(_showingSectionIndex)];
    showingActions = ZorvikDebugger::GetSectionActions(section);
    if (Text* text = _sectionText.Get()) text->text = section;
}

void Manager_ZorvikDebugger::CreateDebuggerButtons(const std::vector<DebugAction>& actions)
{
    Object* root = _buttonsRoot.Get();
    if (!root || !_buttonRef.IsSet()) return;
    for (const DebugAction& action : actions) {
        Object& button = engine().Instantiate(_buttonRef, root);
        button.SetActive(true);
        if (Text* label = button.GetComponentInChildren<Text>(true)) label->text = action.name();
        Button* control = button.GetComponentInChildren<Button>(true);
        if (!control) continue;
        // Copied because the listener outlives this loop, while the action belongs to a list that
        // the next rebuild replaces. Calling by name also runs whatever is registered under it at
        // the time of the press.
        const std::string name = action.name();
        control->onClick.AddListener(Delegate<void()>::Owned(*this, [this, name] {
            ZorvikDebugger::CallAction(name);
            UpdateDebuggerLog();
        }));
    }
}

void Manager_ZorvikDebugger::UpdateDebuggerLog()
{
    if (Text* text = _logText.Get()) text->text = ZorvikDebugger::log();
}

void Manager_ZorvikDebugger::GoToNextSection()
{
    const int count = static_cast<int>(ZorvikDebugger::sections().size());
    // With three sections the index goes 0, 1, 2 and back to 0.
    _showingSectionIndex = count == 0 || _showingSectionIndex + 1 >= count ? 0 : _showingSectionIndex + 1;
    UpdateDebuggerButtons();
}

void Manager_ZorvikDebugger::GoToPreviousSection()
{
    const int count = static_cast<int>(ZorvikDebugger::sections().size());
    // With three sections, going back from 0 gives -1, which becomes 2, the last page.
    _showingSectionIndex = count == 0 ? 0 : _showingSectionIndex - 1 < 0 ? count - 1 : _showingSectionIndex - 1;
    UpdateDebuggerButtons();
}

}  // namespace Zorvikon
