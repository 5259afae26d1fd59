// The module's side of the entry point.
#include "app/video_module_entry.h"

#include <type_traits>

#include "engine/video/ffmpeg/ffmpeg_video_decoder.h"

extern "C" Zorvikon::VideoDecoder* GlowpostMakeVideoDecoder() { return new Zorvikon::FfmpegVideoDecoder(); }

// Checked at compile time: the definition above matches what the executable looks up.
static_assert(std::is_same_v<decltype(&GlowpostMakeVideoDecoder), Zorvikon::App::MakeVideoDecoderEntry>);
