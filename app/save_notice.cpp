#include "app/save_notice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/texture_cache.h"
#include "engine/ui/screen.h"

namespace Zorvikon::App {

void DrawSaveNotice(SDL_Renderer* renderer, TextureCache& textures, const Screen& screen, const std::string& text)
{
    if (text.empty()) return;
    // Sized by the screen, so it reads the same at every window size and density.
    const Rect safe = screen.SafeArea();
    const float shortSide = std::min(screen.Width(), screen.Height());
    const int pixelSize = std::max(10, static_cast<int>(std::lround(shortSide * 0.026f)));
    TextTexture rendered = textures.Text(text, pixelSize);
    const float padding = std::round(static_cast<float>(pixelSize) * 0.35f);
    const float height = std::ceil(static_cast<float>(rendered.height > 0 ? rendered.height : pixelSize) + 2.0f * padding);
    // Engine rectangles count from the bottom, as the strip does: it sits on the safe area's
    // lower edge, below the game's own controls.
    const float top = screen.Height() - safe.y - height;
    const SDL_FRect strip{safe.x, top, safe.width, height};

    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 150, 32, 40, 235);
    SDL_RenderFillRectF(renderer, &strip);
    if (!rendered.texture) return;
    SDL_SetTextureColorMod(rendered.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(rendered.texture, 255);
    const float width = std::min(static_cast<float>(rendered.width), strip.w - 2.0f * padding);
    const SDL_FRect target{std::round(strip.x + (strip.w - width) / 2.0f), std::round(top + padding), width,
                           static_cast<float>(rendered.height)};
    SDL_RenderCopyF(renderer, rendered.texture, nullptr, &target);
}

}  // namespace Zorvikon::App
