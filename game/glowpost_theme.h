// The game's colour themes: the remembered choice, the palettes, and the panel to pick one.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"

namespace Zorvikon {
class Behaviour_SelectOption;
class Engine;
namespace ColorChanger {
class View_ColorChanger;
}
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

class Behaviour_GLP_PanelHost;
class Behaviour_GLP_Theme;

struct GlowpostThemeSetup {
    struct Choice {
        std::string id;       // stored when chosen
        std::string name;     // shown
        std::string palette;  // resource path
    };
    std::vector<Choice> themes = {{"blush", "Blush", "Glowpost/Themes/Blush"},
                                  {"mint", "Mint", "Glowpost/Themes/Mint"},
                                  {"night", "Night", "Glowpost/Themes/Night"},
                                  {"sunset", "Sunset", "Glowpost/Themes/Sunset"}};
};

struct GlowpostTheme {
    Handle<Behaviour_SelectOption> choice;
    Handle<Behaviour_GLP_Theme> theme;
    std::vector<std::string> names;  // by option position
};

// Builds the theme into the engine's current scene; it recolours the given views.
GlowpostTheme BuildGlowpostTheme(Engine& engine, std::vector<Handle<ColorChanger::View_ColorChanger>> themedViews,
                                 const GlowpostThemeSetup& setup = {});

// A "Theme" button in the panel row; its panel shows each theme as a swatch to press, the
// chosen one marked.
void AddThemePanel(Behaviour_GLP_PanelHost& host, const GlowpostTheme& theme);

}  // namespace Zorvikon::Glowpost
