// A recording audio device: what the engine asked it to play and stop, and the volumes.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace Zorvikon::Testing {

class RecordingAudioDevice final : public AudioDevice {
public:
    struct Played {
        VoiceId voice;
        std::string clip;
        bool loop;
        float volume;
    };

    void Play(VoiceId voice, const AudioClip& clip, bool loop, float volume) override
    {
        played.push_back({voice, clip.Name(), loop, volume});
        events.push_back("play " + clip.Name());
    }
    void Stop(VoiceId voice) override { stopped.push_back(voice); }
    void SetListenerVolume(float volume) override
    {
        listenerVolumes.push_back(volume);
        events.push_back(volume == 0.0f ? "mute" : volume == 1.0f ? "full" : "volume");
    }

    // Names of the clips played, in order.
    std::vector<std::string> Clips() const
    {
        std::vector<std::string> names;
        for (const Played& play : played) names.push_back(play.clip);
        return names;
    }
    bool WasStopped(VoiceId voice) const { return std::count(stopped.begin(), stopped.end(), voice) > 0; }

    std::vector<Played> played;
    std::vector<VoiceId> stopped;
    std::vector<float> listenerVolumes;
    // Plays ("play <clip>") and volumes ("mute", "full", "volume") in the order they came.
    std::vector<std::string> events;
};

}  // namespace Zorvikon::Testing
