// The desktop's video decoder, kept in a module of its own: FFmpeg's libraries are many and
// large, so the module is loaded the first time a video is opened, and runs that play no
// video never load it. Without the module a video is refused with the reason.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/video/video_decoder.h"

namespace Zorvikon::App {

class ModuleVideoDecoder final : public VideoDecoder {
public:
    // The module in that folder; by default the one beside the executable.
    explicit ModuleVideoDecoder(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

    std::unique_ptr<VideoStream> Open(std::shared_ptr<const std::string> bytes, std::string& error) override;

private:
    VideoDecoder* Loaded();

    std::filesystem::path folder_;
    std::unique_ptr<VideoDecoder> decoder_;
    std::string loadError_;
    bool tried_ = false;
};

}  // namespace Zorvikon::App
