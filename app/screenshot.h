// PNG images of what the game shows: read back from a window's renderer, or drawn
// off-screen by a software renderer when there is no window.
#pragma once

#include <filesystem>

#include "engine/color.h"

struct SDL_Renderer;

namespace Zorvikon {
class Engine;
struct RenderList;
}  // namespace Zorvikon

namespace Zorvikon::App {

struct ArtPaths;

// Saves what the renderer drew last (before presenting). False, with an error line, on failure.
bool SaveRendererImage(SDL_Renderer* renderer, const std::filesystem::path& file);
// Draws the world frame (when given) and the engine's UI as it is now, over the background,
// into an image of its screen's size and saves it.
bool SaveOffscreenImage(Engine& engine, const ArtPaths& art, Color background, const RenderList* world,
                        const std::filesystem::path& file);

}  // namespace Zorvikon::App
