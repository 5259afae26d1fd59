// The desktop's audio device: SDL_mixer plays every voice, music included, on a mixer
// channel, so the master volume (the listener volume) scales them all. Without an output
// device the game plays silently, with an info line.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;

namespace Zorvikon::App {

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool HasOutput() const { return open_; }

    void Play(VoiceId voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetListenerVolume(float volume) override;

private:
    // Loaded on first play and kept; a file that does not load is reported once.
    Mix_Chunk* Samples(const AudioClip& clip);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<VoiceId> channelVoices_;  // the voice last started on each channel
    bool allBusyReported_ = false;
};

}  // namespace Zorvikon::App
