// What the header of a WAVE file says about its samples: enough to know how long it plays.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zorvikon {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    double seconds = 0.0;
};

// Reads a RIFF WAVE header of uncompressed samples (integer or float PCM). `header` holds
// the file's first bytes, at least up to the start of its data chunk; `fileSize` is the
// whole file's size, which bounds a data chunk that claims more than the file holds.
// Empty for anything else.
std::optional<WavInfo> ReadWavInfo(std::string_view header, std::uint64_t fileSize);

}  // namespace Zorvikon
