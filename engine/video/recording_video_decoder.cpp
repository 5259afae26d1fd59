// Frames of one colour each, counted.
#include "engine/video/recording_video_decoder.h"

#include "engine/ui/pixel_image.h"

namespace Zorvikon {
namespace {

// Plays numbered frames without decoding anything. Size, count and rate are copied when the stream
// is made, but decodes are counted in the decoder itself, which must therefore outlive the stream.
class RecordedStream final : public VideoStream {
public:
    explicit RecordedStream(RecordingVideoDecoder& decoder)
        : decoder_(decoder), width_(decoder.width), height_(decoder.height), frames_(decoder.frameCount),
          seconds_(decoder.framesPerSecond > 0.0 ? 1.0 / decoder.framesPerSecond : 0.1)
    {
    }

    std::optional<double> DecodeNext(std::string& /*error*/) override
    {
        if (next_ >= frames_) return std::nullopt;
        ++decoder_.decodes;
        current_ = next_++;
        return current_ * seconds_;
    }

    void CopyFrame(PixelImage& into) override
    {
        std::uint8_t* pixel = into.Resize(width_, height_);
        const std::array<std::uint8_t, 4> colour = RecordingVideoDecoder::FrameColour(current_);
        for (int i = 0; i < width_ * height_; ++i, pixel += 4)
            for (int channel = 0; channel < 4; ++channel) pixel[channel] = colour[static_cast<std::size_t>(channel)];
    }

    // current_ stays, so CopyFrame still gives the old frame until DecodeNext is called.
    bool Rewind() override
    {
        next_ = 0;
        return true;
    }

    double FrameSeconds() const override { return seconds_; }

private:
    RecordingVideoDecoder& decoder_;
    int width_;
    int height_;
    int frames_;
    double seconds_;
    int next_ = 0;
    int current_ = 0;
};

}  // namespace

std::unique_ptr<VideoStream> RecordingVideoDecoder::Open(std::shared_ptr<const std::string> bytes, std::string& error)
{
    if (!bytes || bytes->empty()) {
        error = "it is empty";
        return nullptr;
    }
    opened.push_back(std::move(bytes));
    return std::make_unique<RecordedStream>(*this);
}

std::array<std::uint8_t, 4> RecordingVideoDecoder::FrameColour(int index)
{
    // Frame 1 is (40, 215, 128, 255); frame 7 wraps, 280 % 256 = 24, and is (24, 231, 128, 255).
    // Colours repeat after 32 frames, as 40 * 32 is a multiple of 256.
    return {static_cast<std::uint8_t>(40 * index % 256), static_cast<std::uint8_t>(255 - 40 * index % 256), 128, 255};
}

}  // namespace Zorvikon
