// Sound file headers as a resources folder may hold them: reading one never crashes, and
// what it accepts has channels, a rate and a length that make sense for the file's size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/audio/wav_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte, when there is one, claims extra file beyond the header read.
    const std::uint64_t claimed = size + (size > 0 ? static_cast<std::uint64_t>(data[0]) * 4096u : 0u);
    for (std::uint64_t fileSize : {static_cast<std::uint64_t>(size), claimed}) {
        const auto info = Zorvikon::ReadWavInfo(bytes, fileSize);
        if (!info) continue;
        if (info->channels <= 0 || info->sampleRate <= 0 || !(info->seconds >= 0.0)) std::abort();
        if (info->seconds > static_cast<double>(fileSize) / info->sampleRate) std::abort();
    }
    return 0;
}
