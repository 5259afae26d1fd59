/*
 * Keeps a toggle in step with a switch in ZorvikSettings; the base class does the work and each
 * subclass supplies the reading and the flipping.
 */
#include "settings/view_setting_toggle.h"

#include "engine/log.h"
#include "engine/ui/toggle.h"
#include "settings/zorvik_settings.h"

namespace Zorvikon {

void View_SettingToggle::OnEnabled()
{
    // Still empty before the first frame, when OnFirstFrame loads the state itself.
    if (_toggle) LoadToggleState();
}

void View_SettingToggle::OnFirstFrame()
{
    Toggle* toggle = GetComponent<Toggle>();
    if (!toggle) {
        Log::Warning("The object \"" + Name() + "\" has no toggle to show a setting with.");
        return;
    }
    _toggle = toggle;
    LoadToggleState();
    toggle->onValueChanged.AddListener({this, &View_SettingToggle::OnToggle});
}

void View_SettingToggle::LoadToggleState()
{
    if (Toggle* toggle = _toggle.Get()) toggle->SetIsOnWithoutNotify(SwitchState());
}

void View_SettingToggle::OnToggle(bool isOn)
{
    // Switch only flips, so calling it when both already agree would set the switch against the
    // toggle.
    if (isOn != SwitchState()) Switch();
}

bool View_AudioMuteToggle::SwitchState() const { return ZorvikSettings::soundEnabled(); }
void View_AudioMuteToggle::Switch() const { ZorvikSettings::SwitchSound(); }

bool View_VibrationToggle::SwitchState() const { return ZorvikSettings::vibrationEnabled(); }
void View_VibrationToggle::Switch() const { ZorvikSettings::SwitchVibration(); }

}  // namespace Zorvikon
