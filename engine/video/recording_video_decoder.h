// A decoder for tests and for runs without a real one: it keeps every video it is asked to
// open and plays each as `frameCount` frames of `width` x `height` pixels at
// `framesPerSecond`, every frame one colour of its own (FrameColour), so a test can tell
// which frame shows. An empty video is refused.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/video_decoder.h"

namespace Zorvikon {

class RecordingVideoDecoder final : public VideoDecoder {
public:
    int width = 4;
    int height = 2;
    int frameCount = 3;
    double framesPerSecond = 10.0;

    // Every video opened, in order.
    std::vector<std::shared_ptr<const std::string>> opened;
    // Frames decoded by all its streams, rewinds included.
    int decodes = 0;

    std::unique_ptr<VideoStream> Open(std::shared_ptr<const std::string> bytes, std::string& error) override;

    static std::array<std::uint8_t, 4> FrameColour(int index);
};

}  // namespace Zorvikon
