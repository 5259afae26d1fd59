// A trigger that fires once something has stayed inside it long enough: every physics
// step an object that passes the filter spends inside counts the time down (two inside
// count twice); at 0 it raises OnTrigger and, with `_autoReset`, starts over. An object
// that passes the filter leaving it starts the countdown over.
//
// The countdown stays within [0, timeToTrigger] (a negative time counts as 0), and less
// than a thousandth of a step left counts as done, so a hold of 1 second takes exactly 50
// steps of 0.02 seconds whatever their rounding.
#pragma once

#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/layer_mask.h"
#include "engine/physics/contact_listener.h"

namespace Zorvikon {

class Behaviour_HoldTrigger : public Component, public ContactListener {
public:
    bool _autoReset = true;
    float _timeToTrigger = 1.0f;
    std::string _requiredTag;
    LayerMask _requiredLayer;
    // Raised whenever the remaining time is set.
    WiredEvent<> OnUpdate;
    WiredEvent<> OnTrigger;
    WiredEvent<> OnReset;

    float timeToTrigger() const { return _timeToTrigger; }
    void SetTimeToTrigger(float seconds) { _timeToTrigger = seconds; }
    float remainingTime() const { return _remainingTime; }

    // The whole time again: OnUpdate, then OnReset.
    void ResetTimer();

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnFirstFrame() override { ResetTimer(); }

private:
    float Total() const { return _timeToTrigger > 0.0f ? _timeToTrigger : 0.0f; }

    float _remainingTime = 0.0f;
    // Time spent inside since the countdown began, counted in doubles.
    double elapsed_ = 0.0;
};

}  // namespace Zorvikon
