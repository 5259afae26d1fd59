// Applying the chosen theme's palette.
#include "game/theme.h"

#include "engine/log.h"
#include "visuals/behaviour_select_option.h"
#include "visuals/color_data.h"
#include "visuals/view_color_changer.h"

namespace Zorvikon::Glowpost {

// Options and palettes are paired by position, and the search ends with the shorter list: with
// three options and two palettes, choosing the third gives null, as does a missing choice.
std::shared_ptr<Data_ColorData> Behaviour_GLP_Theme::currentPalette() const
{
    const Behaviour_SelectOption* choice = _choice.Get();
    if (!choice) return nullptr;
    for (std::size_t i = 0; i < choice->_options.size() && i < _palettes.size(); ++i)
        if (choice->_options[i].id() == choice->currentOptionID()) return _palettes[i];
    return nullptr;
}

void Behaviour_GLP_Theme::OnEnabled()
{
    if (Behaviour_SelectOption* choice = _choice.Get())
        choice->OnNewOptionSelected.AddListener({this, &Behaviour_GLP_Theme::ApplyTheme});
}

// Removes the same object and method pair that OnEnabled added, so enabling again does not leave
// two listeners.
void Behaviour_GLP_Theme::OnDisabled()
{
    if (Behaviour_SelectOption* choice = _choice.Get())
        choice->OnNewOptionSelected.RemoveListener({this, &Behaviour_GLP_Theme::ApplyTheme});
}

void Behaviour_GLP_Theme::OnFirstFrame()
{
    Behaviour_SelectOption* choice = _choice.Get();
    if (!choice) {
        Log::Warning("\"" + Name() + "\" has no theme choice; the screen keeps its colours.");
        return;
    }
    // A choice already in place is applied directly, as no selection event need follow. Otherwise
    // the first option is selected, and the listener added in OnEnabled brings that to ApplyTheme.
    if (currentPalette()) ApplyTheme();
    else choice->Select(0);  // applied through the selection
}

// Reads the palette afresh from the current choice. Without one the views keep their colours.
void Behaviour_GLP_Theme::ApplyTheme()
{
    const std::shared_ptr<Data_ColorData> palette = currentPalette();
    if (!palette) {
        Log::Warning("\"" + Name() + "\" has no palette for the theme \"" + (_choice ? _choice->currentOptionID() : "") + "\".");
        return;
    }
    // Views that no longer exist are skipped.
    for (const auto& view : _themedViews)
        if (ColorChanger::View_ColorChanger* live = view.Get()) live->ChangeColorData(palette);
}

}  // namespace Zorvikon::Glowpost
