// Sampling, replaying and the down/up check.
#include "agents/finger_recording.h"

#include "engine/engine.h"
#include "engine/input/finger_replay.h"
#include "engine/input/touch_input.h"

namespace Zorvikon::GhostFingerRecorder {

// Stores the first finger of each frame in a shared record, and feeds such a record back through
// the touch input. A frame without a finger is stored too, with an age of -1, so the pauses keep
// their length in the replay. The replay object is made by the first Replay and used again after
// that; until then the other methods take its absence as not replaying.
void Behaviour_RecordFinger::OnFrame()
{
    if (!_recordFromStart || !_fingers) return;
    const std::vector<Finger>& fingers = TouchInput::Of(engine()).Fingers();
    if (fingers.empty()) {
        Finger none;
        none.Age = -1.0f;
        _fingers->AddFinger(none);
    } else {
        _fingers->AddFinger(fingers.front());
    }
}

// Defined here, where FingerReplay is a complete type, because unique_ptr needs that to delete it.
Behaviour_ReplayFinger::Behaviour_ReplayFinger() = default;
Behaviour_ReplayFinger::~Behaviour_ReplayFinger() = default;

void Behaviour_ReplayFinger::OnFirstFrame()
{
    if (_replayFromStart) Replay();
}

void Behaviour_ReplayFinger::Replay()
{
    // A copy, so samples recorded or cleared meanwhile do not alter the replay; without a record
    // it is empty.
    _fingersCopy = _fingers ? _fingers->recordedFingers() : std::vector<Finger>{};
    if (!replay_) replay_ = std::make_unique<FingerReplay>(engine());
    replay_->Play(_fingersCopy);
}

void Behaviour_ReplayFinger::OnFrame()
{
    // Tested every frame and not just the first, so a replay lasts only while the flag is set.
    if (!_replayFromStart && replay_ && replay_->IsPlaying()) replay_->Stop();
}

void Behaviour_ReplayFinger::OnDisabled()
{
    if (replay_) replay_->Stop();
}

bool Behaviour_ReplayFinger::IsReplaying() const { return replay_ && replay_->IsPlaying(); }

int Behaviour_ReplayFinger::frameCounter() const { return replay_ ? static_cast<int>(replay_->Fed()) : 0; }

}  // namespace Zorvikon::GhostFingerRecorder

void Behaviour_GhostFingerEventTest::OnEnabled()
{
    Zorvikon::TouchInput& touch = Zorvikon::TouchInput::Of(engine());
    // Kept only until disabled, so enabling again does not leave two subscriptions.
    KeepUntilDisabled(touch.OnFingerDown().Subscribe({this, &Behaviour_GhostFingerEventTest::Hide}));
    KeepUntilDisabled(touch.OnFingerUp().Subscribe({this, &Behaviour_GhostFingerEventTest::Show}));
}

void Behaviour_GhostFingerEventTest::Hide(const Zorvikon::Finger& /*finger*/)
{
    if (Zorvikon::Object* test = _test.Get()) test->SetActive(false);
}

void Behaviour_GhostFingerEventTest::Show(const Zorvikon::Finger& /*finger*/)
{
    if (Zorvikon::Object* test = _test.Get()) test->SetActive(true);
}
