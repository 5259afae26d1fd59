// Where the front-ends find sprites, sounds and the font.
#pragma once

#include <filesystem>

namespace Zorvikon::App {

struct ArtPaths {
    std::filesystem::path sprites;
    std::filesystem::path sounds;
    std::filesystem::path font;

    static ArtPaths Under(const std::filesystem::path& resources)
    {
        return {resources / "sprites", resources / "sounds", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    }
};

}  // namespace Zorvikon::App
