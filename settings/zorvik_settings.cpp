#include "settings/zorvik_settings.h"

#include "engine/audio/audio_output.h"
#include "engine/engine.h"
#include "engine/haptics/haptics.h"

namespace Zorvikon {

ZorvikSettingsState& ZorvikSettings::State() { return Engine::Current().RunState<ZorvikSettingsState>(); }

bool ZorvikSettings::soundEnabled() { return State()._soundEnabled; }
bool ZorvikSettings::vibrationEnabled() { return State()._vibrationEnabled; }

void ZorvikSettings::Load()
{
    SettingsStore& settings = Engine::Current().settings();
    ZorvikSettingsState& state = State();
    if (settings.HasKey(SOUND_KEY)) state._soundEnabled = settings.GetInt(SOUND_KEY) == 1;
    if (settings.HasKey(VIBRATION_KEY)) state._vibrationEnabled = settings.GetInt(VIBRATION_KEY) == 1;
    SetAudioListenerStatus();
    SetVibrationStatus();
}

void ZorvikSettings::Save()
{
    SettingsStore& settings = Engine::Current().settings();
    settings.SetInt(SOUND_KEY, State()._soundEnabled ? 1 : 0);
    settings.SetInt(VIBRATION_KEY, State()._vibrationEnabled ? 1 : 0);
}

void ZorvikSettings::SetAudioListenerStatus()
{
    AudioOutput::Of(Engine::Current()).SetListenerVolume(State()._soundEnabled ? 1.0f : 0.0f);
}

void ZorvikSettings::SetVibrationStatus() { Haptics::Of(Engine::Current()).SetHapticsActive(State()._vibrationEnabled); }

void ZorvikSettings::SwitchSound()
{
    State()._soundEnabled = !State()._soundEnabled;
    Save();
    SetAudioListenerStatus();
}

void ZorvikSettings::SwitchVibration()
{
    State()._vibrationEnabled = !State()._vibrationEnabled;
    SetVibrationStatus();
    Save();
    if (State()._vibrationEnabled) Haptics::Of(Engine::Current()).Vibrate();
}

}  // namespace Zorvikon
