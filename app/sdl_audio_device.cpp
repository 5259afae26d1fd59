/*
 * Plays engine voices on SDL_mixer channels. Starting a voice fetches its samples from a cache
 * keyed by file name, takes a free channel and notes the voice against it; stopping searches those
 * notes. When audio could not be opened, open_ stays false and the calls do nothing.
 */
#include "app/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"

namespace Zorvikon::App {
namespace {

constexpr int kChannels = 16;

// SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioDevice::SdlAudioDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio: ") + SDL_GetError() + "; the game plays silently.");
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("No audio device: ") + Mix_GetError() + "; the game plays silently.");
        // Undone here because the destructor returns early while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Sized by the number of channels the mixer reports, so a channel number can serve as the
    // index. A 0 means no voice is noted there.
    channelVoices_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (!open_) return;
    // Everything is halted before the chunks are freed, so no channel is still reading them, and
    // the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Samples(const AudioClip& clip)
{
    const std::string file = clip.File().string();
    if (auto found = chunks_.find(file); found != chunks_.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Warning("The sound " + file + " does not play: " + Mix_GetError());
    // A failed load is stored as null, so the next play finds it and neither reads the file nor
    // warns again.
    chunks_[file] = chunk;
    return chunk;
}

void SdlAudioDevice::Play(VoiceId voice, const AudioClip& clip, bool loop, float volume)
{
    if (!open_) return;
    Mix_Chunk* chunk = Samples(clip);
    if (!chunk) return;
    // The first -1 asks for any free channel. The last argument counts repeats: -1 loops without
    // end, 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= channelVoices_.size()) {
        if (!allBusyReported_) Log::Info("Every sound channel is busy; some sounds are left out.");
        allBusyReported_ = true;
        return;
    }
    // Set on every play, since a channel keeps the volume of the sound it played before.
    Mix_Volume(channel, MixerVolume(volume));
    channelVoices_[static_cast<std::size_t>(channel)] = voice;
}

void SdlAudioDevice::Stop(VoiceId voice)
{
    if (!open_) return;
    // Only the channel still playing that voice: a channel reused since plays another one.
    for (std::size_t channel = 0; channel < channelVoices_.size(); ++channel)
        if (channelVoices_[channel] == voice) {
            Mix_HaltChannel(static_cast<int>(channel));
            channelVoices_[channel] = 0;
        }
}

void SdlAudioDevice::SetListenerVolume(float volume)
{
    if (open_) Mix_MasterVolume(MixerVolume(volume));
}

}  // namespace Zorvikon::App
