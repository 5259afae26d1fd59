/*
 * Builds the debug menu's widget tree in code and wires it to the components that drive it.
 * BuildMenu adds those components to the root first, because the builders after it store widget
 * handles in them and bind button clicks to their methods. The panel is stacked from the top as
 * header, action buttons and log, with the Close button at the bottom, all sized from the shared
 * constants. The two overlays are built apart from the panel and handed to the options component,
 * whose actions toggle them.
 */
#include "settings/debugger_menu.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout.h"
#include "settings/behaviour_default_debugger_options.h"
#include "settings/manager_zorvik_debugger.h"
#include "settings/menu_widgets.h"
#include "settings/view_in_game_console.h"
#include "settings/view_performance_monitor.h"

namespace Zorvikon {
namespace {

using namespace MenuWidgets;

constexpr int kSortingOrder = 1000;  // over everything, the code screen included
constexpr float kHeader = 110.0f;
constexpr float kButtonHeight = 72.0f;
constexpr float kSpacing = 10.0f;
// The longest default section ("Progression") has eight actions.
constexpr float kButtons = 8 * kButtonHeight + 7 * kSpacing;
constexpr float kFooter = 100.0f;

void BuildHeader(Engine& engine, Object& panel, Manager_ZorvikDebugger& menu)
{
    // Anchored to the panel's top edge and stretched across it; the width of -40 leaves 20 units
    // free on each side.
    Object& header = Place(engine, "Header", panel, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {-40.0f, kHeader}, {0.0f, -20.0f}});
    Object& previous = Place(engine, "Previous", header, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {kHeader, kHeader}, {}});
    LabelledButton(engine, previous, "<", 56, kControl).onClick.AddAuthored({&menu, &Manager_ZorvikDebugger::GoToPreviousSection});
    Object& next = Place(engine, "Next", header, {{1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {kHeader, kHeader}, {}});
    LabelledButton(engine, next, ">", 56, kControl).onClick.AddAuthored({&menu, &Manager_ZorvikDebugger::GoToNextSection});
    // Stretched between the arrows: 2 * 110 + 20 = 240 units narrower than the header, which
    // leaves a gap of 10 beside each arrow.
    Object& section = Place(engine, "Section", header, {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-2.0f * kHeader - 20.0f, 0.0f}, {}});
    menu._sectionText = Label(section, 52, kLabel, TextAlignment::MiddleCenter);
}

void BuildPanel(Engine& engine, Object& root, Manager_ZorvikDebugger& menu)
{
    Object& panel = Fill(engine, "Panel", root, 30.0f);
    Plate(panel, kPanel);
    menu._panel = panel;
    BuildHeader(engine, panel, menu);

    Object& buttons = Place(engine, "Actions", panel,
                            {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {-40.0f, kButtons}, {0.0f, -40.0f - kHeader}});
    auto& layout = buttons.AddComponent<VerticalLayout>();
    layout.spacing = kSpacing;
    layout.controlChildWidth = true;
    menu._buttonsRoot = buttons;
    // The builder captures nothing from this call and takes the engine from the button it is
    // given, so the template can be used after BuildPanel has returned. The width stays 0 because
    // the layout controls it; only the height counts.
    menu._buttonRef = ObjectTemplate("Debug Action", [](Object& button) {
        Engine& owner = button.engine();
        auto& rect = button.AddComponent<RectTransform>();
        rect.sizeDelta = {0.0f, kButtonHeight};
        LabelledButton(owner, button, "", 36, kControl);
    });

    // Distance from the panel's top to the log: header 110, buttons 8 * 72 + 7 * 10 = 646, and
    // three gaps of 20, together 816. The log keeps 120 free at the bottom, so it is 936 shorter
    // than the panel, and its centre moves by (120 - 816) / 2 = -348. Changing a height above
    // without this sum makes the areas overlap.
    const float logTop = 60.0f + kHeader + kButtons;
    Object& log = Place(engine, "Log", panel,
                        {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-60.0f, -(logTop + kFooter + 20.0f)},
                         {0.0f, (kFooter + 20.0f - logTop) / 2.0f}});
    Text& logText = Label(log, 30, kSoftLabel, TextAlignment::UpperLeft);
    logText.wrap = true;
    menu._logText = logText;

    Object& close = Place(engine, "Close", panel, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {360.0f, kFooter - 20.0f}, {0.0f, 20.0f}});
    LabelledButton(engine, close, "Close", 40, kAccent).onClick.AddAuthored({&menu, &Manager_ZorvikDebugger::HidePanel});
}

Object& BuildMonitor(Engine& engine, Object& root)
{
    Object& monitor = Place(engine, "Performance Monitor", root,
                            {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {380.0f, 64.0f}, {20.0f, -20.0f}});
    // The plate takes no pointer hits, so the overlay does not block what lies beneath it.
    Plate(monitor, kOverlay).raycastTarget = false;
    Object& figures = Fill(engine, "Figures", monitor, 8.0f);
    Label(figures, 32, kLabel, TextAlignment::MiddleCenter);
    figures.AddComponent<View_PerformanceMonitor>();
    monitor.SetActive(false);
    return monitor;
}

// The console component sits on the root and only its text lies in this panel, so hiding the panel
// does not deactivate the component. The monitor differs: its component lives inside the object
// that is hidden.
Object& BuildConsole(Engine& engine, Object& root, View_InGameConsole& console)
{
    Object& panel = Place(engine, "Game Console", root, {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {-40.0f, 560.0f}, {0.0f, 20.0f}});
    Plate(panel, kOverlay).raycastTarget = false;
    Object& lines = Fill(engine, "Lines", panel, 20.0f);
    Text& text = Label(lines, 26, kLabel, TextAlignment::UpperLeft);
    text.wrap = true;
    console._text = text;
    panel.SetActive(false);
    return panel;
}

void BuildMenu(Object& root)
{
    Engine& engine = root.engine();
    ColumnCanvas(root, kSortingOrder);
    auto& menu = root.AddComponent<Manager_ZorvikDebugger>();
    auto& console = root.AddComponent<View_InGameConsole>();
    auto& options = root.AddComponent<Behaviour_DefaultDebuggerOptions>();
    options._performanceMonitor = BuildMonitor(engine, root);
    options._inGameConsole = BuildConsole(engine, root, console);
    BuildPanel(engine, root, menu);
}

}  // namespace

ObjectTemplate DebuggerMenuTemplate() { return ObjectTemplate("ZorvikDebugger", &BuildMenu); }

}  // namespace Zorvikon
