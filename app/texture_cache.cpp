/*
 * Turns sprite names, strings and run-time pixel images into SDL textures, and keeps them so that
 * a repeated request costs only a lookup. Sprites and fonts stay for the cache's whole life. Text
 * and pixel textures live by a mark: a request sets it, and EndFrame frees what lacks it and
 * clears it on the rest. Callers therefore ask again in each frame for what they draw, and leave
 * destroying the textures to the cache.
 */
#include "app/texture_cache.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/log.h"
#include "engine/ui/pixel_image.h"

namespace Zorvikon::App {

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path spriteFolder, std::filesystem::path fontFile)
    : renderer_(renderer), spriteFolder_(std::move(spriteFolder)), fontFile_(std::move(fontFile))
{
    // Sprites are drawn at many sizes; smooth scaling keeps them from looking blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

TextureCache::~TextureCache()
{
    // SDL destroys a renderer's textures along with it, so the cache must go before the renderer
    // does; the fonts likewise have to be closed while SDL_ttf is still running.
    for (auto& [name, texture] : sprites_) SDL_DestroyTexture(texture);
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture.texture);
    for (auto& [image, cached] : pixels_) SDL_DestroyTexture(cached.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

SDL_Texture* TextureCache::Sprite(const std::string& name)
{
    if (name.empty()) return nullptr;
    if (auto found = sprites_.find(name); found != sprites_.end()) return found->second;
    if (missingSprites_.count(name)) return nullptr;
    // Sprite names are plain names, never paths: nothing outside the sprites folder is read.
    bool plain = name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." &&
                 name != "..";
    SDL_Texture* texture = plain ? IMG_LoadTexture(renderer_, (spriteFolder_ / (name + ".png")).c_str()) : nullptr;
    if (!texture) {
        Log::Warning("No sprite named \"" + name + "\" in " + spriteFolder_.string() + ".");
        // Remembering the failure also spares a disk access on each later request; a file added
        // afterwards goes unnoticed by this cache.
        missingSprites_.insert(name);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    sprites_[name] = texture;
    return texture;
}

TTF_Font* TextureCache::Font(int pixelSize)
{
    if (auto found = fonts_.find(pixelSize); found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    if (!font && !fontMissingReported_) {
        Log::Error("Could not open the font " + fontFile_.string() + ": " + TTF_GetError());
        fontMissingReported_ = true;
    }
    // Only an opened font is stored, so a failed size is tried again at the next request, while
    // the flag above keeps the error to one line for all sizes.
    if (font) fonts_[pixelSize] = font;
    return font;
}

TextTexture TextureCache::Text(const std::string& text, int pixelSize) { return Render(text, pixelSize, 0, 0); }

TextTexture TextureCache::OutlineText(const std::string& text, int pixelSize, int outline)
{
    return outline > 0 ? Render(text, pixelSize, 0, 0, outline) : TextTexture{};
}

TextTexture TextureCache::WrappedText(const std::string& text, int pixelSize, int wrapWidth, int maxHeight, int column)
{
    TTF_Font* font = pixelSize > 0 ? Font(pixelSize) : nullptr;
    if (!font || wrapWidth <= 0 || maxHeight <= 0) return {};
    // Wrapping only adds lines, so the lines past this many breaks can never show.
    const int lineSkip = std::max(1, TTF_FontLineSkip(font));
    // With maxHeight 100 and a line skip of 30 this gives 100 / 30 + 1 = 4 lines, the extra one
    // for a line cut by the bottom edge. The loop stops on the fourth break and leaves it out. The
    // text past the cut is not part of the cache key either, so changes there cause no new
    // rendering.
    std::size_t lines = static_cast<std::size_t>(maxHeight / lineSkip + 1);
    std::size_t end = 0;
    while (end < text.size() && lines > 0) {
        end = text.find('\n', end);
        if (end == std::string::npos) end = text.size();
        else if (--lines > 0) ++end;
    }
    return Render(text.substr(0, end), pixelSize, wrapWidth, column);
}

TextTexture TextureCache::Render(const std::string& text, int pixelSize, int wrapWidth, int column, int outline)
{
    if (text.empty() || pixelSize <= 0) return {};
    auto key = std::make_tuple(text, pixelSize, wrapWidth, column, outline);
    if (auto found = texts_.find(key); found != texts_.end()) {
        found->second.usedThisFrame = true;
        return found->second.texture;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return {};
    // SDL's colour modulation multiplies, so white letters take on exactly the caller's tint, and
    // one texture serves every colour; that is why the key holds none.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (wrapWidth > 0) {
        TTF_SetFontWrappedAlign(font, column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                      : column == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_LEFT);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
    } else {
        // The font is shared by every text of its size: the rim is set for this one only.
        TTF_SetFontOutline(font, outline);
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
        TTF_SetFontOutline(font, 0);
    }
    if (!surface) return {};
    TextTexture made{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!made.texture) return {};
    texts_[key] = {made, true};
    return made;
}

SDL_Texture* TextureCache::Pixels(const std::shared_ptr<const PixelImage>& image)
{
    if (!image || image->IsEmpty()) return nullptr;
    // The address only finds the entry; the weak pointer and the size confirm it. A new entry's
    // weak pointer is empty, so it fails the test below and is set up the same way as a replaced
    // image.
    CachedPixels& cached = pixels_[image.get()];
    if (cached.image.lock() != image || cached.width != image->Width() || cached.height != image->Height()) {
        SDL_DestroyTexture(cached.texture);
        cached = CachedPixels{image, nullptr, image->Width(), image->Height(), 0, true};
        cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                           image->Width(), image->Height());
        if (!cached.texture) {
            Log::Warning(std::string("A picture made at run time cannot be shown: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        cached.version = image->Version() + 1;  // uploaded below
    }
    // An entry whose texture could not be created is marked too: it stays while the image is asked
    // for, so the creation is not retried, nor the warning repeated, in each frame.
    cached.usedThisFrame = true;
    if (!cached.texture) return nullptr;
    if (cached.version != image->Version()) {
        SDL_UpdateTexture(cached.texture, nullptr, image->Rgba().data(), image->Width() * 4);
        cached.version = image->Version();
    }
    return cached.texture;
}

void TextureCache::EndFrame()
{
    // A texture requested in one frame survives that frame's call and is freed by the next one,
    // unless it was requested again in between.
    for (auto it = pixels_.begin(); it != pixels_.end();) {
        if (!it->second.usedThisFrame) {
            SDL_DestroyTexture(it->second.texture);
            it = pixels_.erase(it);
        } else {
            it->second.usedThisFrame = false;
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (!it->second.usedThisFrame) {
            SDL_DestroyTexture(it->second.texture.texture);
            it = texts_.erase(it);
        } else {
            it->second.usedThisFrame = false;
            ++it;
        }
    }
}

}  // namespace Zorvikon::App
