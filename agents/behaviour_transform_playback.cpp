// The playback routine.
#include "agents/behaviour_transform_playback.h"

#include <algorithm>
#include <string>

#include "agents/recorded_hierarchy.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween/tweens.h"

namespace Zorvikon::GhostRecorder {
namespace {

// Tweens towards the sample at `frame` when there is one; whether this list is used up.
template <class T, class Play>
bool PlaySample(const std::vector<T>& samples, std::size_t frame, Play play)
{
    // Of three samples, frames 0 and 1 leave the list unfinished and frame 2 uses it up. A frame
    // past the end plays nothing, and an empty list counts as used up at once, so a part of the
    // pose that was not recorded does not hold the playback up.
    if (frame < samples.size()) play(samples[frame]);
    return frame + 1 >= samples.size();
}

}  // namespace

bool Behaviour_TransformPlayback::IsPlaying() const { return _routine != 0 && engine().routines().IsRunning(_routine); }

void Behaviour_TransformPlayback::StartPlaybackFromFrame(int frame)
{
    if (IsPlaying()) {
        Log::Error("Playback Already Playing");
        return;
    }
    if (frame < 0) {
        Log::Error("The playback \"" + Name() + "\" was asked to start at frame " + std::to_string(frame) +
                   ", before the first sample; nothing is played.");
        return;
    }
    Object* target = _targetTransform.Get();
    if (!target || !_transformData) {
        Log::Error("The playback \"" + Name() + "\" has no " + (target ? "record" : "target") + "; nothing is played.");
        return;
    }
    _transforms = RecordedHierarchy(*target, _getAllChildren);
    _routine = StartRoutine(PlaybackRoutine(frame));
}

void Behaviour_TransformPlayback::StopPlayback()
{
    if (!IsPlaying()) {
        Log::Error("No Playback Playing");
        return;
    }
    // Only a request: IsPlaying stays true until the routine reads it, and a start or resume
    // before then is refused.
    stop = true;
}

Routine Behaviour_TransformPlayback::PlaybackRoutine(int from)
{
    stop = false;
    _currentFrame = from;
    for (;;) {
        if (stop || !_transformData) break;
        // Stays true only if every list played in this pass is used up, or if there was nothing to
        // play. The &= below still calls PlaySample once this is false, where a short-circuiting
        // && would skip the remaining tweens.
        bool finished = true;
        const auto frame = static_cast<std::size_t>(_currentFrame);
        // Entry i belongs to the i-th object of the walk, so when the sizes differ only the
        // entries both sides have are played.
        const std::size_t count = std::min(_transforms.size(), _transformData->transforms.size());
        for (std::size_t i = 0; i < count; ++i) {
            Object* played = _transforms[i].Get();
            if (!played || played->IsPendingDestroy()) continue;  // destroyed: nothing to drive
            Transform& pose = played->transform();
            const TransformData& data = _transformData->transforms[i];
            if (_playPosition)
                finished &= PlaySample(data.position, frame, [&](glm::vec3 at) { Tweens::Move(pose, at, _tweenAdjustTime); });
            if (_playRotation)
                finished &= PlaySample(data.rotation, frame, [&](glm::quat at) { Tweens::Rotate(pose, at, _tweenAdjustTime); });
            if (_playScale)
                finished &= PlaySample(data.scale, frame, [&](glm::vec3 at) { Tweens::Scale(pose, at, _tweenAdjustTime); });
        }
        if (finished) break;
        // Raised before the wait, so a stop noticed after it leaves the index of the first sample
        // not yet played, which is where ResumePlayback goes on.
        ++_currentFrame;
        co_await WaitFixedStep();
    }
    stop = false;
    _routine = 0;
}

}  // namespace Zorvikon::GhostRecorder
