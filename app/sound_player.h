// Sound effects through the audio device when one opens; silent otherwise, never an error.
#pragma once

#include <filesystem>
#include <map>
#include <string>

struct Mix_Chunk;

namespace Zorvikon::App {

class SoundPlayer {
public:
    // Opens the default device and loads every .wav of the folder by file stem.
    explicit SoundPlayer(const std::filesystem::path& soundFolder);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    bool HasDevice() const { return open_; }
    void Play(const std::string& name);

private:
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> sounds_;
};

}  // namespace Zorvikon::App
