/*
 * Looks a vibration up by exact name, front to back, so the first of two entries with equal names
 * wins, and hands its preset and two flags to the engine's haptics.
 */
#include "settings/manager_haptic.h"

#include "engine/engine.h"
#include "engine/haptics/haptics.h"
#include "engine/log.h"

using namespace Zorvikon;

void Manager_Haptic::OnCreated()
{
    if (Manager_Haptic* existing = instance.Get(*this); existing && existing != this) {
        engine().Destroy(*this);
        return;
    }
    instance = this;
}

void Manager_Haptic::PlayVibration(const std::string& _vibrationName)
{
    for (const Vibration& vibration : _vibrations) {
        if (vibration._name != _vibrationName) continue;
        Haptics::Of(engine()).PlayPreset(vibration._type, vibration._defaultToRegularVibrate, vibration._alsoRumble);
        return;
    }
    Log::Error("Vibração " + _vibrationName + " não foi encontrada ou configurada corretamente!");
}
