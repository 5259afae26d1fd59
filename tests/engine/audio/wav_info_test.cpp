// WAVE headers: how long the samples play, and the files that are refused.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_info.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Builds WAVE files in memory out of small pieces and checks the channels and length read from
// them, or that they are refused. Le writes the numbers, Chunk frames a body, Format makes the
// format chunk and Riff wraps the chunks into a file, so a case can damage one part and leave the
// rest well formed. The last test loads clips through the engine's resources instead.
std::string Le(std::uint32_t value, int bytes)
{
    std::string out;
    // The lowest byte goes first: 22050 is 0x5622, so two bytes come out as 22 56.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    return out;
}

// No padding is added after a body of odd size, so a caller that puts another chunk behind it has
// to append the zero byte itself.
std::string Chunk(const std::string& id, const std::string& body) { return id + Le(static_cast<std::uint32_t>(body.size()), 4) + body; }

std::string Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits)
{
    // Bytes in one sample frame over all channels: stereo at 16 bits gives 2 * 16 / 8 = 4.
    const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    return Chunk("fmt ", Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) + Le(align, 2) + Le(bits, 2));
}

// The size in the header leaves out the first eight bytes but includes the four of "WAVE".
std::string Riff(const std::string& chunks) { return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks; }

TEST(WavInfo, TheLengthIsTheSampleFramesOverTheRate)
{
    struct Case {
        const char* what;
        std::string file;
        int channels;
        double seconds;
    };
    const std::string samples(44100, '\0');  // a second of 16-bit mono at 22050 Hz
    // All cases share the same 44100 bytes. Stereo at 16 bits takes 4 bytes a frame, so 11025
    // frames at 22050 Hz last 0.5 seconds; 32-bit mono also gives 11025 frames, but at 11025 Hz
    // they last 1 second.
    const Case cases[] = {
        {"mono 16-bit", Riff(Format(1, 1, 22050, 16) + Chunk("data", samples)), 1, 1.0},
        {"stereo 16-bit", Riff(Format(1, 2, 22050, 16) + Chunk("data", samples)), 2, 0.5},
        {"float samples", Riff(Format(3, 1, 11025, 32) + Chunk("data", samples)), 1, 1.0},
        {"a list chunk of odd size before the samples",
         Riff(Format(1, 1, 22050, 16) + Chunk("LIST", "abc") + std::string(1, '\0') + Chunk("data", samples)), 1, 1.0},
    };
    for (const Case& test : cases) {
        const auto info = ReadWavInfo(test.file, test.file.size());
        ASSERT_TRUE(info) << test.what;
        EXPECT_EQ(info->channels, test.channels) << test.what;
        EXPECT_DOUBLE_EQ(info->seconds, test.seconds) << test.what;
    }
}

TEST(WavInfo, ADataChunkLongerThanTheFileCountsOnlyWhatIsThere)
{
    // The chunk claims almost 4 GiB but holds 250 bytes. At one byte a frame and 1000 frames a
    // second, that is 0.25 seconds.
    std::string file = Riff(Format(1, 1, 1000, 8) + "data" + Le(0xFFFFFFF0u, 4) + std::string(250, '\0'));
    const auto info = ReadWavInfo(file, file.size());
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(info->seconds, 0.25);
}

TEST(WavInfo, RefusesWhatIsNotAnUncompressedWave)
{
    const std::string samples(100, '\0');
    const std::string cases[] = {
        "",
        "RIFF",
        "RIFX" + Le(100, 4) + "WAVE" + Format(1, 1, 8000, 8) + Chunk("data", samples),
        Riff(Chunk("data", samples)),                                   // samples before any format
        Riff(Format(2, 1, 8000, 4) + Chunk("data", samples)),           // compressed
        Riff(Format(1, 0, 8000, 16) + Chunk("data", samples)),          // no channels
        Riff(Format(1, 1, 0, 16) + Chunk("data", samples)),             // no rate
        Riff(Format(1, 1, 8000, 16)),                                   // no samples
        Riff("fmt " + Le(16, 4) + "short"),                             // cut inside the format
        Riff(Format(1, 1, 8000, 16) + "LIST" + Le(0xFFFFFFFFu, 4)),     // a chunk past the end
    };
    // The file's size is printed to identify a failing case, since the contents are mostly
    // unprintable bytes.
    for (const std::string& file : cases) EXPECT_FALSE(ReadWavInfo(file, file.size())) << file.size();
}

using AudioClipTest = EngineTest;

TEST_F(AudioClipTest, ClipsLoadByResourcePathOnceAndAMissingOneIsAWarning)
{
    auto selfie = engine().resources().Load<AudioClip>("sounds/selfie");
    ASSERT_TRUE(selfie);
    EXPECT_EQ(selfie->Name(), "selfie");
    EXPECT_GT(selfie->Length(), 0.05);
    EXPECT_LT(selfie->Length(), 1.0);
    // Equal pointers show that the second load returned the clip already loaded rather than a new
    // one.
    EXPECT_EQ(engine().resources().Load<AudioClip>("sounds/selfie"), selfie);

    EXPECT_FALSE(engine().resources().Load<AudioClip>("sounds/none"));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "No sound file at"), 1u);
    EXPECT_FALSE(engine().resources().Load<AudioClip>("../sounds/selfie"));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "leaves the resources folder"), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
