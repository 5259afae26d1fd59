// Videos made by the tests themselves: frames drawn in code (a dark-to-light gradient with
// a bright square that moves across it from frame to frame) and encoded with libavcodec's
// MPEG-4 encoder into a Matroska file, in memory.
#pragma once

#include <string>

namespace Zorvikon::Testing {

struct TestVideo {
    int width = 64;
    int height = 48;
    int frames = 6;
    int framesPerSecond = 10;
};

// The encoded file; empty when the encoder is missing (the test then fails on it).
std::string EncodeTestVideo(const TestVideo& video = {});

}  // namespace Zorvikon::Testing
