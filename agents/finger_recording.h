// Recording the first finger every frame and feeding the recording back through the touch
// facility (see engine/input/finger_replay.h), and a small check that hides an object
// while a finger, real or replayed, is down.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/input/finger.h"
#include "engine/object.h"

namespace Zorvikon {
class FingerReplay;
}  // namespace Zorvikon

namespace Zorvikon::GhostFingerRecorder {

// One sample a frame; a sample with an age below 0 is a frame without a finger.
struct Data_FingerRecord {
    std::vector<Finger> _recordedFingers;

    const std::vector<Finger>& recordedFingers() const { return _recordedFingers; }
    void AddFinger(const Finger& newFinger) { _recordedFingers.push_back(newFinger); }
    void ClearFinger() { _recordedFingers.clear(); }
};

// Each frame while _recordFromStart is set, appends the facility's first finger (or a
// frame without one).
class Behaviour_RecordFinger : public Component {
public:
    bool _recordFromStart = false;
    std::shared_ptr<Data_FingerRecord> _fingers;

protected:
    void OnFrame() override;
};

// From its first frame, while _replayFromStart is set, feeds its own copy of the recorded
// samples to the facility, one a frame, once. Clearing _replayFromStart, disabling or
// destroying it ends the replay, lifting a finger it holds down.
class Behaviour_ReplayFinger : public Component {
public:
    Behaviour_ReplayFinger();
    ~Behaviour_ReplayFinger() override;

    bool _replayFromStart = false;
    std::shared_ptr<Data_FingerRecord> _fingers;

    // Starts the replay over from the record's current samples.
    void Replay();
    bool IsReplaying() const;
    // The samples fed so far.
    int frameCounter() const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    std::vector<Finger> _fingersCopy;
    std::unique_ptr<FingerReplay> replay_;
};

}  // namespace Zorvikon::GhostFingerRecorder

// Hides _test while a finger is down and shows it again when the finger comes up.
class Behaviour_GhostFingerEventTest : public Zorvikon::Component {
public:
    Zorvikon::Handle<Zorvikon::Object> _test;

protected:
    void OnEnabled() override;

private:
    void Hide(const Zorvikon::Finger& finger);
    void Show(const Zorvikon::Finger& finger);
};
