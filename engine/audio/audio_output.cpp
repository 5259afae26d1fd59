/*
 * Keeps one engine run's audio device together with the listener volume, which is stored here too
 * so that a newly installed device can be given it.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon {

AudioOutput& AudioOutput::Of(Engine& engine) { return engine.RunState<AudioOutput>(); }

void AudioOutput::SetDevice(std::shared_ptr<AudioDevice> device)
{
    device_ = device ? std::move(device) : std::make_shared<SilentAudioDevice>();
    device_->SetListenerVolume(listenerVolume_);
}

void AudioOutput::SetListenerVolume(float volume)
{
    // std::clamp would let NaN through to the device.
    if (std::isnan(volume)) {
        Log::Warning("A listener volume that is not a number was refused.");
        return;
    }
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    device_->SetListenerVolume(listenerVolume_);
}

}  // namespace Zorvikon
