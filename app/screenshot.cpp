/*
 * Produces PNG files from SDL pixels by two routes that meet in one save step. One reads back a
 * renderer that has already drawn; the other builds a software renderer over a surface, draws the
 * world and then the UI, and saves that surface.
 */
#include "app/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>

#include "app/art_paths.h"
#include "app/texture_cache.h"
#include "app/ui_renderer.h"
#include "app/world_renderer.h"
#include "engine/log.h"
#include "engine/ui/screen.h"

namespace Zorvikon::App {
namespace {

bool SaveSurface(SDL_Surface* surface, const std::filesystem::path& file)
{
    std::error_code ignored;
    // A folder that cannot be made is not reported here: writing the image then fails and logs the
    // error.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    if (IMG_SavePNG(surface, file.c_str()) == 0) return true;
    Log::Error("Could not write the screenshot " + file.string() + ": " + IMG_GetError());
    return false;
}

}  // namespace

bool SaveRendererImage(SDL_Renderer* renderer, const std::filesystem::path& file)
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // The surface and the read share one pixel format, so rows land as the surface expects them.
    // The file is written only if the read succeeded.
    bool saved = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0 &&
                 SaveSurface(surface, file);
    SDL_FreeSurface(surface);
    return saved;
}

bool SaveOffscreenImage(Engine& engine, const ArtPaths& art, Color background, const RenderList* world,
                        const std::filesystem::path& file)
{
    const int width = static_cast<int>(std::lround(Screen::Of(engine).Width()));
    const int height = static_cast<int>(std::lround(Screen::Of(engine).Height()));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // The software renderer draws straight into the surface's pixels, so no read back is needed.
    // The check below covers a failure of either creation.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("Could not draw the screenshot: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    // True only when this call started SDL_ttf, so the matching quit leaves a library that was
    // already running alone.
    const bool ownFonts = !TTF_WasInit() && TTF_Init() == 0;
    bool saved = false;
    {
        // The block destroys the texture cache and the UI renderer before the SDL renderer they
        // use, and before fonts are shut down.
        TextureCache textures(renderer, art.sprites, art.font);
        UiRenderer ui(renderer, textures);
        ui.Clear(background);
        if (world) SdlWorldRenderer(renderer).Draw(*world);
        ui.Draw(engine);
        // Presenting flushes queued drawing into the surface, so it has to come before the save.
        SDL_RenderPresent(renderer);
        saved = SaveSurface(surface, file);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    if (ownFonts) TTF_Quit();
    return saved;
}

}  // namespace Zorvikon::App
