// A reward multiplier that content raises, lowers or sets (for example from a spinning
// needle or a button), announcing each new value.
#pragma once

#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon {

class Behaviour_Multiplier : public Component {
public:
    // The range content shows the multiplier in; the multiplier itself is not held to it.
    float _maxMultiplier = 3.0f;
    float _minMultiplier = 0.0f;
    float _currentMultiplier = 3.0f;
    WiredEvent<float> OnChangeMultiplier;
    WiredEvent<> OnStopMultiplier;

    float currentMultiplier() const { return _currentMultiplier; }

    void StopMultiplier();
    void AddMultiplier(float amount);
    void ChangeMultiplier(float value);
    void IncreaseMultiplier();
    void DecreaseMultiplier();

private:
    // A value that is no number would turn every reward into no number: it is refused.
    void Set(float value);
};

}  // namespace Zorvikon
