/*
 * Draws frames in code, encodes them and returns the finished file as a string. EncodeTestVideo()
 * opens the encoder and the muxer, then sends one drawn frame at a time and drains the packets it
 * yields into a buffer in memory. A null frame at the end flushes what the encoder still holds,
 * and this must come before the trailer. The library objects belong to one Encoding, so every
 * early return frees them.
 */
#include "tests/support/test_video.h"

#include <cstdint>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
}

namespace Zorvikon::Testing {
namespace {

// Frees what the encoding made, however it ends.
struct Encoding {
    // All start as null, which the free functions accept, so a return at any step frees just what
    // was made by then.
    AVFormatContext* output = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~Encoding()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (output) {
            // Still set only when the encoding stopped early. Closing the buffer hands its bytes
            // over, and they need a free of their own.
            if (output->pb) {
                std::uint8_t* rest = nullptr;
                avio_close_dyn_buf(output->pb, &rest);
                av_free(rest);
            }
            avformat_free_context(output);
        }
    }
};

// The luma plane a gradient from left to right with a light square at a place of its own
// each frame; the chroma planes a tint that changes from top to bottom.
void Draw(AVFrame& frame, int index, const TestVideo& video)
{
    const int square = video.height / 3;
    // Moves 7 pixels a frame and wraps before the right edge: at 64 by 48 the square is 16 wide,
    // so left stays within 0 to 47, and frame 7 is at 49 % 48 = 1. The width must exceed a third
    // of the height, or the divisor is not positive.
    const int left = (index * 7) % (video.width - square);
    const int top = video.height / 4;
    for (int y = 0; y < video.height; ++y)
        for (int x = 0; x < video.width; ++x) {
            const bool inSquare = x >= left && x < left + square && y >= top && y < top + square;
            // Multiplies before dividing, as x / width would be 0 in integers. At width 64 the
            // gradient runs from 16 to 173, so the square at 235 stands out everywhere.
            frame.data[0][y * frame.linesize[0] + x] =
                static_cast<std::uint8_t>(inSquare ? 235 : 16 + x * 160 / video.width);
        }
    // In YUV420P the chroma planes have half the width and height, 32 by 24 for a 64 by 48 video.
    // From top to bottom the first goes from 64 to 186 and the second from 192 to 70.
    for (int y = 0; y < video.height / 2; ++y)
        for (int x = 0; x < video.width / 2; ++x) {
            frame.data[1][y * frame.linesize[1] + x] = static_cast<std::uint8_t>(64 + y * 128 / (video.height / 2));
            frame.data[2][y * frame.linesize[2] + x] = static_cast<std::uint8_t>(192 - y * 128 / (video.height / 2));
        }
}

bool Drain(Encoding& encoding, const AVStream& stream)
{
    for (;;) {
        const int received = avcodec_receive_packet(encoding.codec, encoding.packet);
        // Both are normal ends: the encoder wants another frame, or the flush is complete.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
        if (received < 0) return false;
        // The muxer may replace the stream's time base when it writes the header. Matroska counts
        // milliseconds, so at 10 frames a second frame 3 becomes 300.
        av_packet_rescale_ts(encoding.packet, encoding.codec->time_base, stream.time_base);
        encoding.packet->stream_index = stream.index;
        if (av_interleaved_write_frame(encoding.output, encoding.packet) < 0) return false;
    }
}

}  // namespace

std::string EncodeTestVideo(const TestVideo& video)
{
    Encoding encoding;
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder || avformat_alloc_output_context2(&encoding.output, nullptr, "matroska", nullptr) < 0) return {};
    if (avio_open_dyn_buf(&encoding.output->pb) < 0) return {};
    encoding.codec = avcodec_alloc_context3(encoder);
    encoding.codec->width = video.width;
    encoding.codec->height = video.height;
    encoding.codec->time_base = {1, video.framesPerSecond};
    encoding.codec->framerate = {video.framesPerSecond, 1};
    encoding.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // The group spans the whole video, so no further key frame is forced after the first.
    encoding.codec->gop_size = video.frames;
    encoding.codec->flags |= AV_CODEC_FLAG_QSCALE;
    encoding.codec->global_quality = FF_QP2LAMBDA * 2;  // sharp enough to read pixels back
    // Has to be set before the encoder is opened, since that is when it makes its headers.
    if (encoding.output->oformat->flags & AVFMT_GLOBALHEADER) encoding.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(encoding.codec, encoder, nullptr) < 0) return {};
    AVStream* stream = avformat_new_stream(encoding.output, nullptr);
    if (!stream || avcodec_parameters_from_context(stream->codecpar, encoding.codec) < 0) return {};
    stream->time_base = encoding.codec->time_base;
    stream->avg_frame_rate = encoding.codec->framerate;
    if (avformat_write_header(encoding.output, nullptr) < 0) return {};

    encoding.frame = av_frame_alloc();
    encoding.packet = av_packet_alloc();
    encoding.frame->format = AV_PIX_FMT_YUV420P;
    encoding.frame->width = video.width;
    encoding.frame->height = video.height;
    if (av_frame_get_buffer(encoding.frame, 0) < 0) return {};
    for (int index = 0; index < video.frames; ++index) {
        // The encoder may still refer to the buffer of the frame sent before; this gives the frame
        // a buffer of its own before it is drawn over.
        if (av_frame_make_writable(encoding.frame) < 0) return {};
        Draw(*encoding.frame, index, video);
        encoding.frame->pts = index;
        if (avcodec_send_frame(encoding.codec, encoding.frame) < 0 || !Drain(encoding, *stream)) return {};
    }
    if (avcodec_send_frame(encoding.codec, nullptr) < 0 || !Drain(encoding, *stream)) return {};
    if (av_write_trailer(encoding.output) < 0) return {};

    std::uint8_t* bytes = nullptr;
    const int size = avio_close_dyn_buf(encoding.output->pb, &bytes);
    // Keeps the destructor of Encoding from closing the buffer a second time.
    encoding.output->pb = nullptr;
    std::string file(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size > 0 ? size : 0));
    av_free(bytes);
    return file;
}

}  // namespace Zorvikon::Testing
