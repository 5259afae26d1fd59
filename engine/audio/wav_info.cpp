// Walks the RIFF chunks up to the data chunk; every size is checked against what is there.
#include "engine/audio/wav_info.h"

#include <algorithm>

namespace Zorvikon {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Assembles four bytes with the lowest first, so 44 AC 00 00 (hex) gives 0xAC44, or 44100. It has
// no bounds check of its own: the caller must know that at + 4 lies within the bytes. The cast to
// unsigned char keeps bytes of 0x80 and above from being sign-extended over the higher bits.
std::uint32_t Read32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

std::uint16_t Read16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

}  // namespace

std::optional<WavInfo> ReadWavInfo(std::string_view header, std::uint64_t fileSize)
{
    if (header.size() < 12 || header.substr(0, 4) != "RIFF" || header.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<WavInfo> format;
    std::uint32_t blockAlign = 0;
    std::size_t at = 12;
    while (at + 8 <= header.size()) {
        const std::string_view id = header.substr(at, 4);
        const std::uint64_t size = Read32(header, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            // Only the first 16 bytes of the body are read, so a longer format chunk is accepted
            // and its tail skipped.
            if (size < 16 || body + 16 > header.size()) return std::nullopt;
            const std::uint16_t tag = Read16(header, body);
            WavInfo info;
            info.channels = Read16(header, body + 2);
            // Capped at 2^30 so that the conversion to int cannot turn negative.
            info.sampleRate = static_cast<int>(std::min<std::uint32_t>(Read32(header, body + 4), 1u << 30));
            blockAlign = Read16(header, body + 12);
            info.bitsPerSample = Read16(header, body + 14);
            if ((tag != kPcm && tag != kFloat && tag != kExtensible) || info.channels == 0 || info.sampleRate == 0 ||
                blockAlign == 0)
                return std::nullopt;
            format = info;
        } else if (id == "data") {
            // Without a format there is no block size to divide by, so a data chunk that comes
            // first ends the read.
            if (!format) return std::nullopt;
            const std::uint64_t available = fileSize > body ? fileSize - body : 0;
            // Whole blocks only: 176400 bytes in blocks of 4 make 44100 frames, which at 44100 Hz
            // last 1 second.
            const std::uint64_t frames = std::min(size, available) / blockAlign;
            format->seconds = static_cast<double>(frames) / format->sampleRate;
            return format;
        }
        // Chunks are padded to an even size.
        at = body + static_cast<std::size_t>(size + (size & 1u));
        // Where size_t has 32 bits a huge chunk size can wrap the sum; the walk must never go
        // backwards.
        if (at < body) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace Zorvikon
