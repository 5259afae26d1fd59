// A toggle that shows one of the player's switches and flips it when the player changes it:
// View_AudioMuteToggle for sound, View_VibrationToggle for vibration.
//
// On its first frame the toggle takes the switch's state (raising nothing), then listens.
// A change flips the switch only when the toggle's new value differs from the switch, so
// two toggles of one switch (a menu and a pause panel) always agree with it; one toggle
// flips it on every click. The toggle takes the switch's state again whenever it is
// shown, in case another one changed it meanwhile.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Toggle;

class View_SettingToggle : public Component {
protected:
    virtual bool SwitchState() const = 0;
    virtual void Switch() const = 0;

    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    void LoadToggleState();
    void OnToggle(bool isOn);

    Handle<Toggle> _toggle;
};

class View_AudioMuteToggle final : public View_SettingToggle {
protected:
    bool SwitchState() const override;
    void Switch() const override;
};

class View_VibrationToggle final : public View_SettingToggle {
protected:
    bool SwitchState() const override;
    void Switch() const override;
};

}  // namespace Zorvikon
