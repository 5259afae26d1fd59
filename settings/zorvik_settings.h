// The player's sound and vibration switches: on by default, kept in the settings store
// ("SOUND_ENABLED", "VIBRATION_ENABLED"; on only when the entry is 1) and applied from
// the start of each run, the sound switch as the listener volume (every sound, music
// included) and the vibration switch as the haptics-active flag.
#pragma once

#include <string_view>

namespace Zorvikon {

class Engine;
struct SettingsModuleSetup;
void RegisterSettingsModule(Engine& engine, const SettingsModuleSetup& setup);

struct ZorvikSettingsState {
    bool _soundEnabled = true;
    bool _vibrationEnabled = true;
};

class ZorvikSettings {
public:
    static constexpr std::string_view SOUND_KEY = "SOUND_ENABLED";
    static constexpr std::string_view VIBRATION_KEY = "VIBRATION_ENABLED";

    static bool soundEnabled();
    static bool vibrationEnabled();

    // Flips the switch, saves both switches and applies the sound one.
    static void SwitchSound();
    // Flips the switch, applies it, saves both; switched on, it vibrates once as feedback.
    static void SwitchVibration();

private:
    friend void Zorvikon::RegisterSettingsModule(Engine& engine, const SettingsModuleSetup& setup);
    static ZorvikSettingsState& State();
    // A start hook: reads the stored switches and applies them.
    static void Load();
    static void Save();
    static void SetAudioListenerStatus();
    static void SetVibrationStatus();
};

}  // namespace Zorvikon
