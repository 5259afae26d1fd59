// Plays a transform record back on an object (or its whole active hierarchy, walked as the
// recorder walks it): one sample per physics step, each reached by a very short tween.
// The playback ends after the last sample of the longest entry; a transform whose samples
// run out earlier keeps its last pose. A frame before the first sample is refused.
#pragma once

#include <memory>
#include <vector>

#include "agents/transform_record.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace Zorvikon::GhostRecorder {

class Behaviour_TransformPlayback : public Component {
public:
    std::shared_ptr<Data_TransformRecord> _transformData;
    Handle<Object> _targetTransform;
    bool _playPosition = true;
    bool _playRotation = true;
    bool _playScale = true;
    bool _getAllChildren = false;
    float _tweenAdjustTime = 0.01f;

    void StartPlayback() { StartPlaybackFromFrame(0); }
    void StartPlaybackFromFrame(int frame);
    // Continues where a stopped playback left off.
    void ResumePlayback() { StartPlaybackFromFrame(_currentFrame); }
    // Takes effect at the next step.
    void StopPlayback();
    bool IsPlaying() const;
    // The sample being played, or the next to play once stopped.
    int CurrentFrame() const { return _currentFrame; }

private:
    Routine PlaybackRoutine(int from);

    bool stop = false;
    RoutineId _routine = 0;
    std::vector<Handle<Object>> _transforms;
    int _currentFrame = 0;
};

}  // namespace Zorvikon::GhostRecorder
