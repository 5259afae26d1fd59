// Measures two-finger pinches: while exactly two fingers touch, clampValue is the change of
// the distance between them (screen pixels, positive apart) over the last sample, sampled
// at most every 0.1 s of real time. onClampEnter is told when two fingers start a pinch (a
// frame without a measure); 0.1 s after any finger lifts the pinch ends: clampValue goes
// back to 0 and onClampExit is told.
#pragma once

#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon {

struct Finger;

class Behaviour_PinchInput : public Component {
public:
    static constexpr float kSampleSeconds = 0.1f;

    WiredEvent<> onClampEnter;
    WiredEvent<> onClampExit;

    float clampValue() const { return _clampValue; }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void CheckClamp(const std::vector<Finger>& fingers);
    void EndInput(const Finger& finger);
    void TakeSample(const std::vector<Finger>& fingers);
    void DisableClamp();

    float _clampValue = 0.0f;
    bool _inClamp = false;
    bool _inDelayCall = false;
    bool _isFirtTouch = true;
    float _lastClamp = 0.0f;
};

}  // namespace Zorvikon
