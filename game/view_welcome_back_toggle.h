// The settings switch of the welcome-back earnings: on while a return pays the idle
// selfies of the time away.
#pragma once

#include "settings/view_setting_toggle.h"

namespace Zorvikon::Glowpost {

class View_GLP_WelcomeBackToggle final : public View_SettingToggle {
protected:
    bool SwitchState() const override;
    void Switch() const override;
};

}  // namespace Zorvikon::Glowpost
