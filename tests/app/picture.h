// A PNG the front-ends wrote, read back for its pixels, for the picture tests.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include <glm/glm.hpp>

#include "engine/color.h"

namespace Zorvikon::Testing {

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::filesystem::path& file)
    {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Engine screen positions count from the lower-left corner.
    SDL_Color At(glm::vec2 screen) const
    {
        const int x = static_cast<int>(screen.x);
        const int y = surface->h - 1 - static_cast<int>(screen.y);
        const auto* pixel = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

inline bool Same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The pixel shows the colour, give or take the rounding of drawing.
inline bool Near(SDL_Color a, Color b)
{
    const auto close = [](Uint8 channel, float value) { return std::abs(channel - value * 255.0f) <= 3.0f; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

}  // namespace Zorvikon::Testing
