/*
 * Finds a clip by name or list index and plays it as a one-shot on the manager's own source or on
 * the caller's. OnCreated has to run first, since it publishes the instance and caches the source.
 * The PlaySFX overloads differ when a local source is missing: the one by name falls back to the
 * manager's source, the one by index logs an error and plays nothing.
 */
#include "settings/manager_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/log.h"

using namespace Zorvikon;

namespace {

// Without `simultaneous`, a request made while the source is playing is dropped, not queued.
void PlayOnce(AudioSource& source, const std::shared_ptr<AudioClip>& clip, bool simultaneous)
{
    if (simultaneous || !source.IsPlaying()) source.PlayOneShot(clip);
}

}  // namespace

void Manager_Audio::OnCreated()
{
    instance = this;
    _globalFx = GetComponent<AudioSource>();
}

AudioSource* Manager_Audio::globalFx() const { return _globalFx.Get(); }

void Manager_Audio::PlaySFX(const std::string& audioName, bool isGlobal, bool simultaneous, AudioSource* localAudioSource)
{
    if (!localAudioSource) localAudioSource = globalFx();
    std::shared_ptr<AudioClip> clip;
    // The first entry with the name wins, even if its clip is empty; later duplicates are not
    // tried.
    for (const Audio& audio : audios) {
        if (audio._name != audioName) continue;
        clip = audio.clip;
        break;
    }
    if (isGlobal) {
        if (!clip) {
            Log::Error("AudioClip " + audioName + " não foi encontrado!");
            return;
        }
        if (AudioSource* global = globalFx()) PlayOnce(*global, clip, simultaneous);
        return;
    }
    if (!localAudioSource) {
        Log::Error("Local Audio Source não especificado/encontrado.");
        return;
    }
    if (!clip) {
        Log::Error("AudioClip " + audioName + "não foi encontrado!");
        return;
    }
    PlayOnce(*localAudioSource, clip, simultaneous);
}

void Manager_Audio::PlaySFX(int audioID, bool isGlobal, bool simultaneous, AudioSource* localAudioSource)
{
    // An index outside the list becomes a null clip, so the check below covers it and an entry
    // without a clip alike.
    const bool inList = audioID >= 0 && static_cast<std::size_t>(audioID) < audios.size();
    std::shared_ptr<AudioClip> clip = inList ? audios[static_cast<std::size_t>(audioID)].clip : nullptr;
    if (!clip) {
        Log::Info("Cannot find AudioClip of id " + std::to_string(audioID) + " at " + object().Name());
        return;
    }
    if (!isGlobal && !localAudioSource) {
        Log::Error("Local Audio Source não especificado/encontrado.");
        return;
    }
    if (AudioSource* target = isGlobal ? globalFx() : localAudioSource) PlayOnce(*target, clip, simultaneous);
}
