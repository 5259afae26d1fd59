// The game's colour theme: one palette per option of a remembered choice, applied to the
// colour changers that follow the theme (the game screen, the player's ranking colour).
//
// On its first frame it applies the stored theme; with none stored, or one that names no
// option, it selects the first option, which stores it as the default.
#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

class Data_ColorData;

namespace Zorvikon {
class Behaviour_SelectOption;
namespace ColorChanger {
class View_ColorChanger;
}
}  // namespace Zorvikon

namespace Zorvikon::Glowpost {

class Behaviour_GLP_Theme : public Component {
public:
    static constexpr const char* SAVE_KEY = "GLP_Theme";

    Handle<Behaviour_SelectOption> _choice;
    // The palette of each option, by the option's position.
    std::vector<std::shared_ptr<Data_ColorData>> _palettes;
    std::vector<Handle<ColorChanger::View_ColorChanger>> _themedViews;

    // The palette of the selected option; none before one is selected.
    std::shared_ptr<Data_ColorData> currentPalette() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    void ApplyTheme();
};

}  // namespace Zorvikon::Glowpost
