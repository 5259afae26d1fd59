// The debug menu on screen: one section of action buttons at a time, paged with wrap by the
// arrows, and the log of what was pressed. The first menu survives scene loads; a second
// one removes itself and opens the first. At the end of the frame it was made in, the menu
// hides itself when "DEBUGGER_ENABLE" is stored and is not 1.
#pragma once

#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"
#include "engine/object_template.h"
#include "settings/debug_action.h"

namespace Zorvikon {

class Text;

class Manager_ZorvikDebugger : public Component {
public:
    // The living menu.
    static inline SingleInstance<Manager_ZorvikDebugger> instance;
    static constexpr std::string_view SAVE_KEY = "DEBUGGER_ENABLE";

    // Authored by the menu's template.
    Handle<Object> _buttonsRoot;  // action buttons are made here
    ObjectTemplate _buttonRef;    // an action button, with a text among its objects for the name
    Handle<Text> _sectionText;
    Handle<Text> _logText;
    // The sections, buttons and log, which the menu shows and hides as one.
    Handle<Object> _panel;

    std::vector<DebugAction> showingActions;

    int showingSectionIndex() const { return _showingSectionIndex; }

    // Shows or hides the whole menu as "DEBUGGER_ENABLE" says.
    void CheckSelfActivation();
    void GoToNextSection();
    void GoToPreviousSection();

    void ShowPanel();
    void HidePanel();
    bool PanelShown() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static bool GetSavedEnabledState();
    void UpdateDebuggerButtons();
    void ClearDebuggerButtons();
    void UpdateShowingActions();
    void CreateDebuggerButtons(const std::vector<DebugAction>& actions);
    void UpdateDebuggerLog();

    int _showingSectionIndex = 0;
    bool listening_ = false;
};

}  // namespace Zorvikon
