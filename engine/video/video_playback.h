// Video playing in one engine: the decoder its players open videos with, and the advance of
// every playing player once a frame, in the engine's Frame phase. Register it once when
// the session is set up; in an engine without it players report that no video plays.
//
//   VideoPlayback::Register(engine, std::make_shared<FfmpegVideoDecoder>());
//
// Decoding runs on the main thread, at most MaxDecodesPerFrame frames per player and frame:
// a video that falls behind slows down instead of taking the frame rate with it.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/handle.h"

namespace Zorvikon {

class Engine;
class VideoDecoder;
class VideoPlayer;

class VideoPlayback {
public:
    static constexpr int MaxDecodesPerFrame = 3;

    static void Register(Engine& engine, std::shared_ptr<VideoDecoder> decoder);
    // nullptr when the engine plays no videos.
    static VideoPlayback* Of(Engine& engine);

    VideoDecoder& Decoder() const { return *decoder_; }
    // Players that play now (the window keeps its full frame rate while there are any).
    std::size_t PlayingCount() const;

private:
    friend class VideoPlayer;
    void StartAdvancing(VideoPlayer& player);
    void Advance(float seconds);

    std::shared_ptr<VideoDecoder> decoder_;
    std::vector<Handle<VideoPlayer>> playing_;
};

}  // namespace Zorvikon
