// Plays effects of the audio manager on a scene's own audio source: its authored effect
// when woken, or any named one when wired content asks. Without an audio manager it plays
// nothing.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {
class AudioSource;
}

class Behaviour_LocalSoundTrigger : public Zorvikon::Component {
public:
    Zorvikon::Handle<Zorvikon::AudioSource> _localAudioSource;
    std::string _globalSoundName;
    bool _playOnWake = false;

    // The authored effect, not over one that is playing.
    void PlayLocalSound();
    void PlayLocalSound(const std::string& soundName);
    void PlayLocalSoundSimultaneous(const std::string& soundName);

protected:
    void OnEnabled() override;

private:
    void Play(const std::string& soundName, bool simultaneous);
};
