// What plays a video's pictures: a decoder opens a video held in memory as a stream of
// frames. The desktop one is built on FFmpeg's libraries (engine/video/ffmpeg); tests and
// runs without video use the recording one.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Zorvikon {

class PixelImage;

class VideoStream {
public:
    virtual ~VideoStream() = default;

    // Decodes the next frame and gives its time in seconds from the start of the video;
    // nothing at the end of the video, or on a fault (then `error` says what went wrong).
    virtual std::optional<double> DecodeNext(std::string& error) = 0;
    // The frame DecodeNext gave last, as RGBA pixels.
    virtual void CopyFrame(PixelImage& into) = 0;
    // Back before the first frame, to play again; false when the video cannot go back.
    virtual bool Rewind() = 0;
    // How long one frame shows (the last frame's time plus this is the video's end).
    virtual double FrameSeconds() const = 0;
};

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    // The video in `bytes` as a stream; empty, with the reason in `error`, when it is not
    // one this decoder plays. Nothing but the bytes is read: a video never makes the
    // decoder open a file or an address.
    virtual std::unique_ptr<VideoStream> Open(std::shared_ptr<const std::string> bytes, std::string& error) = 0;
};

}  // namespace Zorvikon
