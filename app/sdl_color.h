// Engine colours as SDL's bytes, each channel clamped to [0, 1] first.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/color.h"

namespace Zorvikon::App {

inline Uint8 ToSdlChannel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

inline SDL_Color ToSdl(const Color& color)
{
    return {ToSdlChannel(color.r), ToSdlChannel(color.g), ToSdlChannel(color.b), ToSdlChannel(color.a)};
}

}  // namespace Zorvikon::App
