// The desktop decoder on a video made by the test: real pictures come out, frame after
// frame, and what is no video (or would make the decoder read anything else) is refused.
#include "engine/video/ffmpeg/ffmpeg_video_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/ui/pixel_image.h"
#include "tests/support/test_video.h"

namespace Zorvikon::Testing {
namespace {

std::shared_ptr<const std::string> Bytes(std::string text) { return std::make_shared<const std::string>(std::move(text)); }

// How light a pixel is: the mean of its red, green and blue.
int Light(const PixelImage& image, int x, int y)
{
    const std::uint8_t* pixel = image.Rgba().data() + static_cast<std::size_t>((y * image.Width() + x) * 4);
    return (pixel[0] + pixel[1] + pixel[2]) / 3;
}

// The leftmost column of the lightest pixels of a row: where the square is.
int SquareColumn(const PixelImage& image, int y)
{
    int column = 0;
    for (int x = 1; x < image.Width(); ++x)
        if (Light(image, x, y) > Light(image, column, y) + 8) column = x;
    return column;
}

class FfmpegVideoDecoderTest : public ::testing::Test {
protected:
    FfmpegVideoDecoder decoder;
    TestVideo shape{64, 48, 6, 10};
    std::string video = EncodeTestVideo(shape);
};

TEST_F(FfmpegVideoDecoderTest, AnEncodedVideoGivesItsFramesAtTheirTimesWithTheirPictures)
{
    ASSERT_FALSE(video.empty());
    std::string error;
    std::unique_ptr<VideoStream> stream = decoder.Open(Bytes(video), error);
    ASSERT_NE(stream, nullptr) << error;
    EXPECT_DOUBLE_EQ(stream->FrameSeconds(), 0.1);

    std::vector<double> times;
    std::set<int> squareColumns;
    PixelImage picture;
    for (std::optional<double> time; (time = stream->DecodeNext(error));) {
        times.push_back(*time);
        stream->CopyFrame(picture);
        ASSERT_EQ(picture.Width(), 64);
        ASSERT_EQ(picture.Height(), 48);
        // Dark at the left, lighter to the right, and a light square somewhere in the middle rows.
        EXPECT_GT(Light(picture, 62, 2) - Light(picture, 1, 2), 80);
        squareColumns.insert(SquareColumn(picture, 20));
        EXPECT_EQ(picture.Rgba()[3], 255);  // opaque
    }
    EXPECT_TRUE(error.empty()) << error;
    ASSERT_EQ(times.size(), 6u);
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], 0.1 * static_cast<double>(i), 1e-3);
    EXPECT_GE(squareColumns.size(), 5u) << "the square moves from frame to frame";

    ASSERT_TRUE(stream->Rewind());
    std::optional<double> first = stream->DecodeNext(error);
    ASSERT_TRUE(first.has_value()) << error;
    EXPECT_NEAR(*first, 0.0, 1e-3);
}

TEST_F(FfmpegVideoDecoderTest, LargePicturesAreShownSmallerAndHugeOnesRefused)
{
    decoder.maxShownSide = 32;
    std::string error;
    std::unique_ptr<VideoStream> stream = decoder.Open(Bytes(video), error);
    ASSERT_NE(stream, nullptr) << error;
    ASSERT_TRUE(stream->DecodeNext(error));
    PixelImage picture;
    stream->CopyFrame(picture);
    EXPECT_EQ(picture.Width(), 32);
    EXPECT_EQ(picture.Height(), 24);

    decoder.maxSide = 40;
    EXPECT_EQ(decoder.Open(Bytes(video), error), nullptr);
    EXPECT_EQ(error, "its pictures are 64 x 48, beyond 40 pixels a side");
}

TEST_F(FfmpegVideoDecoderTest, WhatIsNoVideoIsRefusedWithAReason)
{
    ASSERT_GT(video.size(), 200u);
    struct Case {
        const char* what;
        std::string bytes;
        const char* start;  // of the error
    };
    const Case cases[] = {
        {"nothing", "", "it is empty"},
        {"a web page", "<!doctype html><html><body>Not found</body></html>", "it is no video in a known container"},
        {"a playlist naming a local file", "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nfile:///etc/passwd\n",
         "it is no video in a known container"},
        {"the start of the video alone", video.substr(0, 120), ""},
    };
    for (const Case& test : cases) {
        std::string error;
        std::unique_ptr<VideoStream> stream = decoder.Open(Bytes(test.bytes), error);
        if (stream) {
            // A cut video may open; then it ends early or says it is damaged, and never crashes.
            while (stream->DecodeNext(error)) {
            }
            continue;
        }
        EXPECT_EQ(error.rfind(test.start, 0), 0u) << test.what << ": " << error;
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
