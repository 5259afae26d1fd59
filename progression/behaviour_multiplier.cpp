/*
 * Holds one multiplier whose changing methods all go through Set, which stores a finite value
 * before announcing it, so a listener that reads the multiplier finds the new one. Stopping raises
 * its event and leaves the value alone.
 */
#include "progression/behaviour_multiplier.h"

#include <cmath>

#include "engine/log.h"
#include "engine/number_text.h"

namespace Zorvikon {

void Behaviour_Multiplier::StopMultiplier() { OnStopMultiplier.Invoke(); }
void Behaviour_Multiplier::AddMultiplier(float amount) { Set(_currentMultiplier + amount); }
void Behaviour_Multiplier::ChangeMultiplier(float value) { Set(value); }
void Behaviour_Multiplier::IncreaseMultiplier() { Set(_currentMultiplier + 1.0f); }
void Behaviour_Multiplier::DecreaseMultiplier() { Set(_currentMultiplier - 1.0f); }

void Behaviour_Multiplier::Set(float value)
{
    // Also catches a finite step whose sum overflows to infinity.
    if (!std::isfinite(value)) {
        Log::Warning("Behaviour_Multiplier on \"" + Name() + "\" refused the multiplier " + FloatToText(value) +
                     "; it stays " + FloatToText(_currentMultiplier) + ".");
        return;
    }
    _currentMultiplier = value;
    OnChangeMultiplier.Invoke(value);
}

}  // namespace Zorvikon
