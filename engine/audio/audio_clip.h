// A sound asset: a WAVE file of the resources and how long it plays. Loaded by resource
// path ("sounds/selfie" reads "<resources>/sounds/selfie.wav"); the device reads the
// samples itself when it first plays the clip.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Zorvikon {

class AudioClip {
public:
    static constexpr std::string_view kFileExtension = ".wav";

    AudioClip(std::string name, std::filesystem::path file, double lengthSeconds);

    // Empty, with a warning, when the file is missing or holds no uncompressed samples.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& file);

    // The file's name without its extension.
    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    double Length() const { return length_; }

private:
    std::string name_;
    std::filesystem::path file_;
    double length_;
};

}  // namespace Zorvikon
