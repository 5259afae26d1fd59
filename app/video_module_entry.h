// The entry point of the video module (the FFmpeg decoder and its libraries): the module
// defines it, the executable finds it by name the first time a video is opened.
#pragma once

namespace Zorvikon {
class VideoDecoder;
}

namespace Zorvikon::App {

// A new decoder, the caller's to delete.
using MakeVideoDecoderEntry = VideoDecoder* (*)();

inline constexpr const char* kVideoModuleFile = "libglowpost_video.so";
inline constexpr const char* kMakeVideoDecoderEntryName = "GlowpostMakeVideoDecoder";

}  // namespace Zorvikon::App
