/*
 * Reads and flips the welcome-back setting straight in the settings store, so the switch keeps no
 * state of its own.
 */
#include "game/view_welcome_back_toggle.h"

#include "engine/engine.h"
#include "game/welcome_back.h"

namespace Zorvikon::Glowpost {

bool View_GLP_WelcomeBackToggle::SwitchState() const
{
    return Behaviour_GLP_WelcomeBack::IsEnabled(engine().settings());
}

void View_GLP_WelcomeBackToggle::Switch() const
{
    Behaviour_GLP_WelcomeBack::SetEnabled(engine().settings(), !SwitchState());
}

}  // namespace Zorvikon::Glowpost
