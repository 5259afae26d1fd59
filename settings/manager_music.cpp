/*
 * Switches the audio source to another clip, looked up by exact name; the first match ends the
 * search.
 */
#include "settings/manager_music.h"

#include "engine/audio/audio_source.h"
#include "engine/log.h"

using namespace Zorvikon;

void Manager_Music::ChangeMusic(const std::string& name, bool loop)
{
    for (const Music& music : musics) {
        if (music.name != name) continue;
        AudioSource* source = GetComponent<AudioSource>();
        if (!source) {
            Log::Warning("The music manager on \"" + Name() + "\" has no audio source to play " + name + " on.");
            return;
        }
        // A repeated request does not restart the track, and its loop value is dropped as well.
        if (music.clip == source->clip) return;
        source->clip = music.clip;
        source->loop = loop;
        source->Play();
        return;
    }
    Log::Error("Cannot find music with name " + name);
}
