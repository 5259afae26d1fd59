// Textures the renderer draws: sprites loaded by name from the sprites folder, and text
// rendered with the game's font, both kept until the renderer goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Zorvikon {
class PixelImage;
}

namespace Zorvikon::App {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::filesystem::path spriteFolder, std::filesystem::path fontFile);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // nullptr (logged once per name) when there is no such sprite.
    SDL_Texture* Sprite(const std::string& name);
    // White text, to be tinted by the caller; empty for empty text or a missing font.
    TextTexture Text(const std::string& text, int pixelSize);
    // The rim of that text `outline` pixels wide, as large as the text plus twice the rim.
    TextTexture OutlineText(const std::string& text, int pixelSize, int outline);
    // Text broken at its line breaks and wrapped at wrapWidth pixels, lines aligned by
    // `column` (0 left, 1 centre, 2 right); only the lines that can show within maxHeight
    // pixels are drawn, so a long log costs no more than a screenful.
    TextTexture WrappedText(const std::string& text, int pixelSize, int wrapWidth, int maxHeight, int column);
    // The pixels as a texture, uploaded again only when they changed; nullptr when empty.
    SDL_Texture* Pixels(const std::shared_ptr<const PixelImage>& image);
    // Text and pixel textures not used since the last call are freed (floating texts
    // change often, videos end).
    void EndFrame();

private:
    TTF_Font* Font(int pixelSize);
    TextTexture Render(const std::string& text, int pixelSize, int wrapWidth, int column, int outline = 0);

    SDL_Renderer* renderer_;
    std::filesystem::path spriteFolder_;
    std::filesystem::path fontFile_;
    std::map<std::string, SDL_Texture*> sprites_;
    std::set<std::string> missingSprites_;
    std::map<int, TTF_Font*> fonts_;
    struct CachedText {
        TextTexture texture;
        bool usedThisFrame = true;
    };
    // Text, pixel size, wrap width (0: one line), column and outline.
    std::map<std::tuple<std::string, int, int, int, int>, CachedText> texts_;
    struct CachedPixels {
        std::weak_ptr<const PixelImage> image;  // so a new image at a freed address is not taken for it
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        bool usedThisFrame = true;
    };
    std::map<const PixelImage*, CachedPixels> pixels_;
    bool fontMissingReported_ = false;
};

}  // namespace Zorvikon::App
