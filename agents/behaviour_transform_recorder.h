// Records the pose of an object (or of its whole active hierarchy) into a transform record:
// the first sample when recording starts, then one after every physics step. A new
// recording appends to what the record holds; StopRecording takes effect at the next step
// (so a StartRecording in between still finds it running and says "Already Recording").
#pragma once

#include <memory>
#include <vector>

#include "agents/transform_record.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace Zorvikon::GhostRecorder {

class Behaviour_TransformRecorder : public Component {
public:
    std::shared_ptr<Data_TransformRecord> _transformData;
    Handle<Object> _targetTransform;
    bool _recordPosition = true;
    bool _recordRotation = true;
    bool _recordScale = true;
    bool _getAllChildren = false;

    void StartRecording();
    void StopRecording();
    void EraseAllData();
    bool IsRecording() const;

private:
    Routine RecordRoutine();

    bool _stop = false;
    RoutineId _routine = 0;
    std::vector<Handle<Object>> _transforms;
};

}  // namespace Zorvikon::GhostRecorder
