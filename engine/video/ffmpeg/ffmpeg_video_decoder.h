// The desktop's video decoder, on FFmpeg's libraries (libavformat, libavcodec, libswscale).
//
// It reads nothing but the bytes it is given: the container is read from memory through a
// reader of our own, every attempt of a container to open another address or file (a
// playlist, a reference to an outside track) is refused, and only common containers (MP4
// and its kin, Matroska and WebM) and video codecs (H.264, H.265, VP8, VP9, AV1, MPEG-4)
// are accepted. Pictures larger than `maxSide` on a side are refused; those larger than
// `maxShownSide` are scaled down to it. Decoding runs on the calling thread, one thread,
// and sound is not decoded.
#pragma once

#include "engine/video/video_decoder.h"

namespace Zorvikon {

class FfmpegVideoDecoder final : public VideoDecoder {
public:
    int maxSide = 4096;
    int maxShownSide = 1280;

    std::unique_ptr<VideoStream> Open(std::shared_ptr<const std::string> bytes, std::string& error) override;
};

}  // namespace Zorvikon
