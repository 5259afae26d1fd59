/*
 * Loads sound effects into memory and plays them by name. If either step of opening the audio
 * fails, open_ stays false and no sound is loaded, so Play does nothing.
 */
#include "app/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/log.h"

namespace Zorvikon::App {

SoundPlayer::SoundPlayer(const std::filesystem::path& soundFolder)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio: ") + SDL_GetError() + "; the game plays silently.");
        return;
    }
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
        Log::Info(std::string("No audio device: ") + Mix_GetError() + "; the game plays silently.");
        // Undoes the first step here, because the destructor skips it when open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    std::error_code error;
    // With the error argument, a missing folder gives an empty loop instead of an exception.
    // "like.wav" is stored as "like".
    for (const auto& entry : std::filesystem::directory_iterator(soundFolder, error)) {
        if (entry.path().extension() != ".wav") continue;
        if (Mix_Chunk* chunk = Mix_LoadWAV(entry.path().c_str()))
            sounds_[entry.path().stem().string()] = chunk;
    }
}

SoundPlayer::~SoundPlayer()
{
    for (auto& [name, chunk] : sounds_) Mix_FreeChunk(chunk);
    if (!open_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundPlayer::Play(const std::string& name)
{
    auto found = sounds_.find(name);
    if (!open_ || found == sounds_.end()) return;
    // -1 picks a free channel and 0 means no repeats.
    Mix_PlayChannel(-1, found->second, 0);
}

}  // namespace Zorvikon::App
