// Where sounds are heard: the front-end's device (SDL_mixer on the desktop), a silent one
// for headless runs, or a recording double in tests. The engine decides what plays and for
// how long; a device only makes it heard.
#pragma once

#include <cstdint>

namespace Zorvikon {

class AudioClip;

using VoiceId = std::uint64_t;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts the clip as a new voice at the source's volume (0 to 1), once or looping.
    virtual void Play(VoiceId voice, const AudioClip& clip, bool loop, float volume) = 0;
    // Ends the voice; a voice that already ended is ignored.
    virtual void Stop(VoiceId voice) = 0;
    // Scales every voice, those already playing included (0 to 1).
    virtual void SetListenerVolume(float volume) = 0;
};

class SilentAudioDevice final : public AudioDevice {
public:
    void Play(VoiceId, const AudioClip&, bool, float) override {}
    void Stop(VoiceId) override {}
    void SetListenerVolume(float) override {}
};

}  // namespace Zorvikon
