// The desktop decoder's cost per frame shown: decoding the next frame of a video made here
// and turning it into the RGBA pixels the UI draws, against copying a picture of the same
// size (the least any frame shown costs), in the same run. The player decodes at most three
// frames of a video per engine frame, so three times `frame_us` is the most one video can
// take from a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/pixel_image.h"
#include "engine/video/ffmpeg/ffmpeg_video_decoder.h"
#include "tests/support/test_video.h"

namespace Zorvikon {
namespace {

constexpr int kFrames = 30;

void VideoFrame(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = width * 9 / 16;
    auto bytes = std::make_shared<const std::string>(Testing::EncodeTestVideo({width, height, kFrames, 30}));
    FfmpegVideoDecoder decoder;
    std::string error;
    std::unique_ptr<VideoStream> stream = decoder.Open(bytes, error);
    if (!stream) {
        state.SkipWithError(("the video does not open: " + error).c_str());
        return;
    }
    PixelImage image;
    std::int64_t shown = 0;
    const auto decodingStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!stream->DecodeNext(error)) {
            if (!stream->Rewind() || !stream->DecodeNext(error)) {
                state.SkipWithError(("the video does not play again: " + error).c_str());
                return;
            }
        }
        stream->CopyFrame(image);
        benchmark::DoNotOptimize(image.Rgba().data());
        ++shown;
    }
    const double frameUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - decodingStart).count() /
        static_cast<double>(shown > 0 ? shown : 1);

    // The baseline: copying a picture of the same size, as often.
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    std::vector<std::uint8_t> from(size, 7);
    std::vector<std::uint8_t> to(size);
    constexpr int kCopies = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCopies; ++i) {
        from[static_cast<std::size_t>(i) % size] = static_cast<std::uint8_t>(i);
        std::memcpy(to.data(), from.data(), size);
        benchmark::DoNotOptimize(to.data());
    }
    const double copyUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / kCopies;

    state.counters["frame_us"] = frameUs;
    state.counters["copy_only_us"] = copyUs;
    state.counters["ratio_to_copy"] = copyUs > 0.0 ? frameUs / copyUs : 0.0;
    state.counters["height"] = height;
}

BENCHMARK(VideoFrame)->Arg(320)->Arg(640)->Arg(1280)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Zorvikon
