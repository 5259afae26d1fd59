// Demuxing from memory, decoding one video stream and converting its pictures to RGBA.
#include "engine/video/ffmpeg/ffmpeg_video_decoder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include "engine/ui/pixel_image.h"

namespace Zorvikon {
namespace {

// The containers read: what promotion videos come in.
constexpr const char* kFormats = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm";
// Decoders the container may probe its streams with: the pictures', and common sounds'
// (which are not played).
constexpr const char* kDecoders =
    "h264,hevc,vp8,vp9,libvpx,libvpx-vp9,av1,libdav1d,libaom-av1,mpeg4,aac,opus,libopus,vorbis,mp3,mp3float";
constexpr int kReaderBufferBytes = 1 << 16;
// Packets of other streams (sound) read in search of one picture before giving up.
constexpr int kMaxPacketsPerFrame = 512;

// The decoder whitelist is set on the container only, and codec_ is opened without options, so
// this switch decides which picture codecs get as far as avcodec_open2.
bool PlayedCodec(AVCodecID codec)
{
    switch (codec) {
    case AV_CODEC_ID_H264:
    case AV_CODEC_ID_HEVC:
    case AV_CODEC_ID_VP8:
    case AV_CODEC_ID_VP9:
    case AV_CODEC_ID_AV1:
    case AV_CODEC_ID_MPEG4: return true;
    default: return false;
    }
}

std::string ErrorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The library reports to the process's error output by default; the game says what went
// wrong itself.
void QuietLibraries()
{
    // The log level is global to libavutil, so one call serves every stream, and it also silences
    // other users of the library in the process.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// The video's bytes, read and sought by the demuxer.
struct MemoryReader {
    std::shared_ptr<const std::string> bytes;
    std::size_t position = 0;

    static int Read(void* opaque, std::uint8_t* buffer, int size)
    {
        auto& reader = *static_cast<MemoryReader*>(opaque);
        const std::size_t left = reader.bytes->size() - reader.position;
        // The end is reported as AVERROR_EOF, not as a count of 0. With 100 bytes left and 65536
        // asked for, one call returns 100 and the next one returns AVERROR_EOF.
        if (left == 0) return AVERROR_EOF;
        const std::size_t count = std::min(left, static_cast<std::size_t>(std::max(size, 0)));
        std::memcpy(buffer, reader.bytes->data() + reader.position, count);
        reader.position += count;
        return static_cast<int>(count);
    }

    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence)
    {
        auto& reader = *static_cast<MemoryReader*>(opaque);
        const auto size = static_cast<std::int64_t>(reader.bytes->size());
        // AVSEEK_SIZE is a question about the length and must not move the position. AVSEEK_FORCE
        // is only a hint, so it is masked off before the origin is compared.
        if (whence & AVSEEK_SIZE) return size;
        std::int64_t target = 0;
        switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: target = offset; break;
        case SEEK_CUR: target = static_cast<std::int64_t>(reader.position) + offset; break;
        case SEEK_END: target = size + offset; break;
        default: return AVERROR(EINVAL);
        }
        // A target equal to the size is valid, and the next Read then reports the end. A refused
        // seek leaves the position as it was.
        if (target < 0 || target > size) return AVERROR(EINVAL);
        reader.position = static_cast<std::size_t>(target);
        return target;
    }
};

// A container asking to open anything else (another file, an address) is refused.
int RefuseOtherInput(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

class FfmpegStream final : public VideoStream {
public:
    ~FfmpegStream() override
    {
        // Open can give up at any step, and the destructor then meets null pointers, which these
        // free functions accept. The container goes before io_, because it reads through it.
        sws_freeContext(scaler_);
        av_frame_free(&frame_);
        av_packet_free(&packet_);
        avcodec_free_context(&codec_);
        avformat_close_input(&format_);
        // With custom input, closing the container leaves io_ to its owner, and avio_context_free
        // does not free the buffer. It is taken from io_ because the library may have replaced the
        // one allocated in Open.
        if (io_) av_freep(&io_->buffer);
        avio_context_free(&io_);
    }

    // Empty, with the reason, when the bytes hold no video this decoder plays.
    std::string Open(std::shared_ptr<const std::string> bytes, const FfmpegVideoDecoder& limits)
    {
        reader_.bytes = std::move(bytes);
        maxShownSide_ = std::max(2, limits.maxShownSide);
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kReaderBufferBytes));
        if (!buffer) return "there is no memory to read it";
        io_ = avio_alloc_context(buffer, kReaderBufferBytes, 0, &reader_, &MemoryReader::Read, nullptr,
                                 &MemoryReader::Seek);
        // Until the context exists nothing else owns the buffer, so it is freed here; afterwards
        // the destructor finds it through io_.
        if (!io_) {
            av_free(buffer);
            return "there is no memory to read it";
        }
        format_ = avformat_alloc_context();
        if (!format_) return "there is no memory to read it";
        format_->pb = io_;
        // Tells the library that pb belongs to the caller, so neither a failed open nor
        // avformat_close_input closes it.
        format_->flags |= AVFMT_FLAG_CUSTOM_IO;
        format_->io_open = &RefuseOtherInput;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", kFormats, 0);
        av_dict_set(&options, "protocol_whitelist", "none", 0);
        av_dict_set(&options, "codec_whitelist", kDecoders, 0);
        // On failure this frees format_ and sets it to null, so the destructor does not free it
        // twice. The options it did not consume stay in the dictionary, which is freed either way.
        const int opened = avformat_open_input(&format_, nullptr, nullptr, &options);
        av_dict_free(&options);
        if (opened < 0) return "it is no video in a known container (" + ErrorText(opened) + ")";
        // Some containers tell too little in their header, so packets are read ahead to fill in
        // codecs, sizes and rates. The checks below depend on those values.
        if (const int found = avformat_find_stream_info(format_, nullptr); found < 0)
            return "its streams cannot be read (" + ErrorText(found) + ")";

        const AVCodec* decoder = nullptr;
        streamIndex_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (streamIndex_ < 0 || !decoder) return "it holds no video stream that can be decoded";
        const AVStream* stream = format_->streams[streamIndex_];
        if (!PlayedCodec(stream->codecpar->codec_id))
            return std::string("its pictures are coded in ") + avcodec_get_name(stream->codecpar->codec_id) +
                   ", which is not played";
        const int side = std::max(stream->codecpar->width, stream->codecpar->height);
        // The size is checked before a decoder is allocated. It is the size the container states;
        // max_pixels below limits the pictures themselves by area.
        if (stream->codecpar->width <= 0 || stream->codecpar->height <= 0 || side > limits.maxSide)
            return "its pictures are " + std::to_string(stream->codecpar->width) + " x " +
                   std::to_string(stream->codecpar->height) + ", beyond " + std::to_string(limits.maxSide) +
                   " pixels a side";

        codec_ = avcodec_alloc_context3(decoder);
        if (!codec_) return "there is no memory to decode it";
        if (const int copied = avcodec_parameters_to_context(codec_, stream->codecpar); copied < 0)
            return "its decoder cannot be set up (" + ErrorText(copied) + ")";
        codec_->thread_count = 1;
        // Widened before multiplying so that a large maxSide does not overflow int: 4096 gives
        // 16777216 pixels. Like thread_count, it must be set before avcodec_open2.
        codec_->max_pixels = static_cast<std::int64_t>(limits.maxSide) * limits.maxSide;
        if (const int ready = avcodec_open2(codec_, decoder, nullptr); ready < 0)
            return "its decoder does not open (" + ErrorText(ready) + ")";

        timeBase_ = av_q2d(stream->time_base);
        // Some streams do not begin at stamp 0. FrameTime subtracts this value so that times count
        // from the first picture, and Rewind seeks to it.
        startTime_ = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
        // The rate is inverted into a duration: 25/1 gives 0.04 s. An implausible rate is held
        // between 1/240 s and 1 s (1000/1 gives 1/240), and a missing one counts as 30 frames a
        // second.
        frameSeconds_ = rate.num > 0 && rate.den > 0 ? std::clamp(av_q2d(av_inv_q(rate)), 1.0 / 240.0, 1.0) : 1.0 / 30.0;
        packet_ = av_packet_alloc();
        frame_ = av_frame_alloc();
        if (!packet_ || !frame_) return "there is no memory to decode it";
        return {};
    }

    // Asks the decoder for a picture first and feeds it a packet only when it answers EAGAIN,
    // since one packet may yield no picture or several. Packets of all streams count towards the
    // limit, so a long run of sound cannot hold the calling thread indefinitely.
    std::optional<double> DecodeNext(std::string& error) override
    {
        for (int packets = 0; packets <= kMaxPacketsPerFrame;) {
            const int received = avcodec_receive_frame(codec_, frame_);
            if (received == 0) return FrameTime();
            if (received == AVERROR_EOF) return std::nullopt;
            if (received != AVERROR(EAGAIN)) {
                error = "a picture does not decode (" + ErrorText(received) + ")";
                return std::nullopt;
            }
            if (ended_) return std::nullopt;
            const int read = av_read_frame(format_, packet_);
            if (read == AVERROR_EOF) {
                ended_ = true;
                // The null packet starts draining. Pictures held back for reordering come out on
                // the next turns, until the decoder answers AVERROR_EOF.
                avcodec_send_packet(codec_, nullptr);  // the decoder gives what it still holds
                continue;
            }
            if (read < 0) {
                error = "it cannot be read on (" + ErrorText(read) + ")";
                return std::nullopt;
            }
            if (packet_->stream_index != streamIndex_) {
                av_packet_unref(packet_);
                ++packets;
                continue;
            }
            const int sent = avcodec_send_packet(codec_, packet_);
            // The decoder keeps its own reference to what it needs, so the packet is released at
            // once, also when sending failed, and can be filled again.
            av_packet_unref(packet_);
            ++packets;
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                error = "a picture does not decode (" + ErrorText(sent) + ")";
                return std::nullopt;
            }
        }
        error = "no picture came in " + std::to_string(kMaxPacketsPerFrame) + " packets";
        return std::nullopt;
    }

    void CopyFrame(PixelImage& into) override
    {
        const int width = frame_->width;
        const int height = frame_->height;
        if (width <= 0 || height <= 0) return;
        // Scaled down to the largest side shown, keeping the shape; even sizes suit the scaler.
        const double shrink = std::min(1.0, static_cast<double>(maxShownSide_) / std::max(width, height));
        // Clearing the lowest bit rounds down to even, and 2 is the least. With a limit of 1280,
        // 4096 x 2160 shrinks by 0.3125 to 1280 x 675 and is written as 1280 x 674.
        const int shownWidth = std::max(2, static_cast<int>(width * shrink) & ~1);
        const int shownHeight = std::max(2, static_cast<int>(height * shrink) & ~1);
        // Reuses the scaler while sizes and format stay the same and otherwise frees it and makes
        // another, so a stream may change its picture size midway. The old pointer may be gone
        // after the call, so the result must replace it.
        scaler_ = sws_getCachedContext(scaler_, width, height, static_cast<AVPixelFormat>(frame_->format), shownWidth,
                                       shownHeight, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) return;
        // RGBA is one packed plane, so only the first entry is used, with 4 bytes a pixel: a row
        // of 1280 pixels takes 5120 bytes.
        std::uint8_t* target[4] = {into.Resize(shownWidth, shownHeight), nullptr, nullptr, nullptr};
        const int stride[4] = {shownWidth * 4, 0, 0, 0};
        sws_scale(scaler_, frame_->data, frame_->linesize, 0, height, target, stride);
    }

    bool Rewind() override
    {
        // The backward flag picks a key frame at or before the start, from which decoding can
        // begin. If the seek fails, the decoder and the counters are left untouched.
        if (av_seek_frame(format_, streamIndex_, startTime_, AVSEEK_FLAG_BACKWARD) < 0) return false;
        // Drops pictures from before the seek and ends draining; without it a decoder that reached
        // its end would accept no more packets.
        avcodec_flush_buffers(codec_);
        ended_ = false;
        decoded_ = 0;
        return true;
    }

    double FrameSeconds() const override { return frameSeconds_; }

private:
    // Call it once per picture, because it advances decoded_ even when a stamp exists, which keeps
    // the count right for a later picture without one. Without stamps, the third picture at 25
    // frames a second is at 0.08 s. With a time base of 1/90000 and a start of 9000, stamp 12000
    // is at 3000/90000, about 0.033 s.
    double FrameTime()
    {
        const std::int64_t stamp = frame_->best_effort_timestamp;
        const double counted = static_cast<double>(decoded_++) * frameSeconds_;
        if (stamp == AV_NOPTS_VALUE) return counted;
        return std::max(0.0, static_cast<double>(stamp - startTime_) * timeBase_);
    }

    MemoryReader reader_;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    int streamIndex_ = -1;
    double timeBase_ = 0.0;
    std::int64_t startTime_ = 0;
    double frameSeconds_ = 1.0 / 30.0;
    int maxShownSide_ = 1280;
    std::int64_t decoded_ = 0;
    bool ended_ = false;
};

}  // namespace

std::unique_ptr<VideoStream> FfmpegVideoDecoder::Open(std::shared_ptr<const std::string> bytes, std::string& error)
{
    if (!bytes || bytes->empty()) {
        error = "it is empty";
        return nullptr;
    }
    QuietLibraries();
    auto stream = std::make_unique<FfmpegStream>();
    // An empty text means success. On failure the unique_ptr destroys the half-opened stream, and
    // its destructor frees what was made. The limits are read during this call only, so later
    // changes do not reach an open stream.
    error = stream->Open(std::move(bytes), *this);
    if (!error.empty()) return nullptr;
    return stream;
}

}  // namespace Zorvikon
