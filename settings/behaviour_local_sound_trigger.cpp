/*
 * Funnels the enable hook and the three public calls into Play, which hands this component's
 * source to the audio manager.
 */
#include "settings/behaviour_local_sound_trigger.h"

#include "engine/audio/audio_source.h"
#include "settings/manager_audio.h"

void Behaviour_LocalSoundTrigger::OnEnabled()
{
    if (_playOnWake) PlayLocalSound();
}

void Behaviour_LocalSoundTrigger::PlayLocalSound() { Play(_globalSoundName, false); }
void Behaviour_LocalSoundTrigger::PlayLocalSound(const std::string& soundName) { Play(soundName, false); }
void Behaviour_LocalSoundTrigger::PlayLocalSoundSimultaneous(const std::string& soundName) { Play(soundName, true); }

void Behaviour_LocalSoundTrigger::Play(const std::string& soundName, bool simultaneous)
{
    // Not global, so the local source is used; if that handle is empty, PlaySFX receives null and
    // falls back to the manager's own source.
    if (Manager_Audio* audio = Manager_Audio::instance.Get(*this))
        audio->PlaySFX(soundName, false, simultaneous, _localAudioSource.Get());
}
