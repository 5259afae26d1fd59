// The record routine.
#include "agents/behaviour_transform_recorder.h"

#include "agents/recorded_hierarchy.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/transform.h"

namespace Zorvikon::GhostRecorder {

// Samples a target's pose into a record through a routine that makes one pass per physics step.
// Starting lists the target's objects and gives the record at least as many entries, so that entry
// i belongs to object i for the whole recording. Stopping raises a flag that the routine reads on
// its next pass, while erasing ends the routine at once. Whether it records is decided by the
// routine id together with the engine's own list, so the id of an ended routine does not count.
bool Behaviour_TransformRecorder::IsRecording() const { return _routine != 0 && engine().routines().IsRunning(_routine); }

void Behaviour_TransformRecorder::StartRecording()
{
    if (IsRecording()) {
        Log::Error("Already Recording");
        return;
    }
    Object* target = _targetTransform.Get();
    if (!target || !_transformData) {
        Log::Error("The transform recorder \"" + Name() + "\" has no " + (target ? "record" : "target") +
                   "; nothing is recorded.");
        return;
    }
    _transforms = RecordedHierarchy(*target, _getAllChildren);
    // Entries are added but not removed: for three objects, a record of two gets one more and a
    // record of five keeps its five.
    if (_transformData->transforms.size() < _transforms.size())
        _transformData->AddTransform(_transforms.size() - _transformData->transforms.size());
    _routine = StartRoutine(RecordRoutine());
}

Routine Behaviour_TransformRecorder::RecordRoutine()
{
    _stop = false;
    for (;;) {
        if (_stop || !_transformData) {
            _stop = false;
            _routine = 0;
            co_return;
        }
        // The record may have been replaced meanwhile: only the entries it has are filled.
        const std::size_t count = std::min(_transforms.size(), _transformData->transforms.size());
        for (std::size_t i = 0; i < count; ++i) {
            const Object* recorded = _transforms[i].Get();
            if (!recorded || recorded->IsPendingDestroy()) continue;  // destroyed: its entry stops growing
            TransformData& data = _transformData->transforms[i];
            const Transform& pose = recorded->transform();
            // Each list grows on its own, so switching one of these off during a recording leaves
            // that list behind, and equal indexes then no longer mean the same step.
            if (_recordPosition) data.position.push_back(pose.Position());
            if (_recordRotation) data.rotation.push_back(pose.Rotation());
            if (_recordScale) data.scale.push_back(pose.LocalScale());
        }
        co_await WaitFixedStep();
    }
}

void Behaviour_TransformRecorder::StopRecording()
{
    if (IsRecording()) _stop = true;
}

void Behaviour_TransformRecorder::EraseAllData()
{
    // The routine ends before the data goes, or its next pass would write into the emptied record.
    if (_routine != 0) StopRoutine(_routine);
    _routine = 0;
    _stop = false;
    if (_transformData) _transformData->EraseAllData();
}

}  // namespace Zorvikon::GhostRecorder
