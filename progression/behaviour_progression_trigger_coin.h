// Makes the progression trigger on the same object cost coins: each tick takes its progress
// per tick from the game manager's coins (saved at once), and the trigger runs only while
// the coins cover a tick.
//
// The trigger waits, switched off, from this component's enabling until the end of that
// frame, when the coins are known: no tick is had for free before then.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon::Progression {

class Behaviour_ProgressionTrigger;

class Behaviour_ProgressionTriggerCoin : public Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetListener();
    void UnsetListener();
    void UpdateTriggerStatus();
    void OnTriggerTick();

    Handle<Behaviour_ProgressionTrigger> trigger_;
};

}  // namespace Zorvikon::Progression
