// Makes its object a target of the agents while it is alive: added to the agents manager
// on its first frame, removed when disabled or destroyed (enabling it again does not add it
// again). Its weight is the object's share in weighted draws.
#pragma once

#include "engine/component.h"

class Behaviour_TargetSubscribe : public Zorvikon::Component {
public:
    int _weight = 10;

    int weight() const { return _weight; }
    void SetWeight(int newWeight) { _weight = newWeight; }

protected:
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Unregister();
};
