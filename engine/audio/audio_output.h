// The audio of one engine run: the device that makes sounds heard (silent until a
// front-end installs one) and the listener volume that scales every sound, music included.
//
//   AudioOutput::Of(engine).SetDevice(std::make_shared<MyDevice>());
//   AudioOutput::Of(engine).SetListenerVolume(0.0f);   // mutes everything at once
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace Zorvikon {

class Engine;

class AudioOutput {
public:
    static AudioOutput& Of(Engine& engine);

    AudioDevice& Device() { return *device_; }
    // nullptr puts the silent device back. The new device starts at the listener volume;
    // voices started on the old one stay there.
    void SetDevice(std::shared_ptr<AudioDevice> device);

    float ListenerVolume() const { return listenerVolume_; }
    // Kept within [0, 1]; a value that is not a number is refused with a warning.
    void SetListenerVolume(float volume);

    VoiceId NewVoice() { return nextVoice_++; }

private:
    std::shared_ptr<AudioDevice> device_ = std::make_shared<SilentAudioDevice>();
    float listenerVolume_ = 1.0f;
    VoiceId nextVoice_ = 1;
};

}  // namespace Zorvikon
