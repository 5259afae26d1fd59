/*
 * Makes a clip from the start of a WAVE file: LoadFromFile reads at most 64 KiB, gets the playing
 * time from ReadWavInfo and keeps the path, not the samples.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>
#include <optional>

#include "engine/audio/wav_info.h"
#include "engine/log.h"

namespace Zorvikon {
namespace {
// Headers of real files end long before this; only the chunks before the samples are read.
constexpr std::size_t kHeaderBytes = 64 * 1024;
}  // namespace

// A negative or NaN length fails the comparison and is stored as 0.
AudioClip::AudioClip(std::string name, std::filesystem::path file, double lengthSeconds)
    : name_(std::move(name)), file_(std::move(file)), length_(lengthSeconds > 0.0 ? lengthSeconds : 0.0)
{
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    // With an error code, file_size reports failure instead of throwing, so size may be used only
    // after this check.
    if (error || !in) {
        Log::Warning("No sound file at " + file.string() + ".");
        return nullptr;
    }
    std::string header(static_cast<std::size_t>(std::min<std::uintmax_t>(size, kHeaderBytes)), '\0');
    in.read(header.data(), static_cast<std::streamsize>(header.size()));
    // Cuts off the zero bytes left over when the read delivered less than was asked for.
    header.resize(static_cast<std::size_t>(in.gcount()));
    const std::optional<WavInfo> info = ReadWavInfo(header, size);
    if (!info) {
        Log::Warning("The sound file " + file.string() + " is not a WAVE file of uncompressed samples.");
        return nullptr;
    }
    return std::make_shared<AudioClip>(file.stem().string(), file, info->seconds);
}

}  // namespace Zorvikon
