#include "app/ui_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <cmath>
#include <vector>

#include "app/sdl_color.h"
#include "app/texture_cache.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace Zorvikon::App {
namespace {

// Engine rectangles count from the lower-left corner; SDL's from the upper-left.
SDL_FRect ToWindow(SDL_Renderer* renderer, const Rect& rect)
{
    // The picture is the engine's screen: the window's renderer output, or a surface of the
    // screen's size.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return {rect.x, static_cast<float>(height) - rect.y - rect.height, rect.width, rect.height};
}

// Whole pixels covering the rectangle, for SDL's clip.
SDL_Rect ToWindowPixels(SDL_Renderer* renderer, const Rect& rect)
{
    const SDL_FRect area = ToWindow(renderer, rect);
    const int left = static_cast<int>(std::floor(area.x));
    const int top = static_cast<int>(std::floor(area.y));
    return {left, top, static_cast<int>(std::ceil(area.x + area.w)) - left,
            static_cast<int>(std::ceil(area.y + area.h)) - top};
}

// Draws within the item's clip (if it has one) while alive.
class ClipScope {
public:
    ClipScope(SDL_Renderer* renderer, const std::optional<Rect>& clip) : renderer_(renderer), active_(clip.has_value())
    {
        if (!active_) return;
        const SDL_Rect pixels = ToWindowPixels(renderer_, *clip);
        SDL_RenderSetClipRect(renderer_, &pixels);
    }
    ~ClipScope()
    {
        if (active_) SDL_RenderSetClipRect(renderer_, nullptr);
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    SDL_Renderer* renderer_;
    bool active_;
};

bool Invisible(const SDL_FRect& area, SDL_Color color) { return color.a == 0 || area.w <= 0.0f || area.h <= 0.0f; }

// DrawImage calls this only for amounts between 0 and 1, both excluded. The number of slices
// follows the amount: 0.25 gives 16 slices over a quarter turn.
void DrawRadialFill(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& area, float amount, SDL_Color color)
{
    // A fan of thin slices from the top, clockwise, each textured with its part of the sprite.
    const int slices = std::max(1, static_cast<int>(std::ceil(64.0f * amount)));
    const float centerX = area.x + area.w / 2.0f;
    const float centerY = area.y + area.h / 2.0f;
    const auto vertex = [&](float angle) {
        // The point on the rectangle's border towards the angle, found by scaling a unit
        // direction until it touches the nearer edge.
        float dx = std::sin(angle);
        // SDL's y grows downwards, so the minus sign puts angle 0 at the top, and growing angles
        // turn clockwise.
        float dy = -std::cos(angle);
        // At 45 degrees both parts are about 0.707, so the scale is about 1.414 and the point
        // lands on the upper-right corner.
        float scale = 1.0f / std::max(std::abs(dx), std::abs(dy));
        float px = centerX + dx * scale * area.w / 2.0f;
        float py = centerY + dy * scale * area.h / 2.0f;
        // The texture position is the point's share of the full area, so a growing fill uncovers
        // the sprite without stretching it.
        return SDL_Vertex{{px, py}, color, {(px - area.x) / area.w, (py - area.y) / area.h}};
    };
    std::vector<SDL_Vertex> vertices;
    const SDL_Vertex center{{centerX, centerY}, color, {0.5f, 0.5f}};
    const float total = amount * 2.0f * static_cast<float>(M_PI);
    // Each slice ends at the angle where the next begins, which leaves no gaps.
    for (int i = 0; i < slices; ++i) {
        vertices.push_back(center);
        vertices.push_back(vertex(total * static_cast<float>(i) / static_cast<float>(slices)));
        vertices.push_back(vertex(total * static_cast<float>(i + 1) / static_cast<float>(slices)));
    }
    // With no index list, SDL takes the vertices three at a time. It ignores the texture's own
    // tint here, which is why each vertex carries the colour.
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// Nine pieces: corners kept, edges stretched along, the middle stretched both ways.
void DrawSliced(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& area, const Image& image, float scale)
{
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const int border = std::clamp(static_cast<int>(std::lround(image.spriteBorder)), 0, std::min(width, height) / 2);
    const float drawn = std::min({image.borderSize * scale, area.w / 2.0f, area.h / 2.0f});
    if (border == 0 || !(drawn > 0.0f)) {
        SDL_RenderCopyF(renderer, texture, nullptr, &area);
        return;
    }
    const int sourceX[] = {0, border, width - border, width};
    const int sourceY[] = {0, border, height - border, height};
    // Whole pixels, so neighbouring pieces meet without a seam.
    const float targetX[] = {std::round(area.x), std::round(area.x + drawn), std::round(area.x + area.w - drawn),
                             std::round(area.x + area.w)};
    const float targetY[] = {std::round(area.y), std::round(area.y + drawn), std::round(area.y + area.h - drawn),
                             std::round(area.y + area.h)};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                                  sourceY[row + 1] - sourceY[row]};
            const SDL_FRect target{targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                                   targetY[row + 1] - targetY[row]};
            if (source.w > 0 && source.h > 0 && target.w > 0.0f && target.h > 0.0f)
                SDL_RenderCopyF(renderer, texture, &source, &target);
        }
}

bool IsPlainRectangle(const Image& image)
{
    return image.type == ImageType::Simple && (image.sprite.empty() || image.sprite == "white");
}

// The part of the screen an item can draw on: its rectangle within its clip.
Rect Visible(const UiDrawItem& item) { return item.clip ? Rect::Intersection(*item.clip, item.screenRect) : item.screenRect; }

// What an opaque plain rectangle hides: the items before it wholly inside what it shows.
bool Hides(const UiDrawItem& item, const Rect& hidden)
{
    const Image* image = item.As<Image>();
    if (!image || !IsPlainRectangle(*image) || item.color.a < 1.0f) return false;
    const Rect covered = Visible(item);
    return covered.Contains(hidden.Min()) && covered.Contains(hidden.Max());
}

// A whole plain rectangle is a fill: far cheaper than stretching a texture over it, which
// counts for the backgrounds and dims that cover the screen.
bool FillPlainRectangle(SDL_Renderer* renderer, const Image& image, const UiDrawItem& item)
{
    if (!IsPlainRectangle(image)) return false;
    const SDL_FRect area = ToWindow(renderer, item.screenRect);
    const SDL_Color color = ToSdl(item.color);
    if (Invisible(area, color)) return true;
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer, &area);
    return true;
}

void Tint(SDL_Texture* texture, SDL_Color color)
{
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

void DrawRawImage(SDL_Renderer* renderer, TextureCache& textures, const RawImage& image, const UiDrawItem& item)
{
    SDL_Texture* texture = textures.Pixels(image.texture);
    if (!texture) texture = textures.Sprite("white");
    const SDL_FRect area = ToWindow(renderer, item.screenRect);
    const SDL_Color color = ToSdl(item.color);
    if (!texture || Invisible(area, color)) return;
    Tint(texture, color);
    SDL_RenderCopyF(renderer, texture, nullptr, &area);
}

void DrawImage(SDL_Renderer* renderer, TextureCache& textures, const Image& image, const UiDrawItem& item)
{
    if (FillPlainRectangle(renderer, image, item)) return;
    SDL_Texture* texture = textures.Sprite(image.sprite);
    if (!texture) texture = textures.Sprite("white");
    SDL_FRect area = ToWindow(renderer, item.screenRect);
    SDL_Color color = ToSdl(item.color);
    if (!texture || Invisible(area, color)) return;
    Tint(texture, color);

    if (image.type == ImageType::Sliced) {
        DrawSliced(renderer, texture, area, image, item.canvas ? item.canvas->ScaleFactor() : 1.0f);
        return;
    }
    const float amount = image.type == ImageType::Filled ? image.FillAmount() : 1.0f;
    if (amount <= 0.0f) return;
    if (amount >= 1.0f) {
        SDL_RenderCopyF(renderer, texture, nullptr, &area);
        return;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    switch (image.fillMethod) {
    case FillMethod::Horizontal: {
        SDL_Rect source{0, 0, static_cast<int>(std::lround(static_cast<float>(width) * amount)), height};
        SDL_FRect target{area.x, area.y, area.w * amount, area.h};
        SDL_RenderCopyF(renderer, texture, &source, &target);
        break;
    }
    case FillMethod::Vertical: {
        int shown = static_cast<int>(std::lround(static_cast<float>(height) * amount));
        SDL_Rect source{0, height - shown, width, shown};
        SDL_FRect target{area.x, area.y + area.h * (1.0f - amount), area.w, area.h * amount};
        SDL_RenderCopyF(renderer, texture, &source, &target);
        break;
    }
    case FillMethod::Radial: DrawRadialFill(renderer, texture, area, amount, color); break;
    }
}

// The rim under a one-line text of `pixelSize`, centred on the letters drawn at `target`.
void DrawOutline(SDL_Renderer* renderer, TextureCache& textures, const Text& text, const UiDrawItem& item,
                 int pixelSize, const SDL_FRect& target, float scale)
{
    const int outline = static_cast<int>(std::lround(text.outlineWidth * scale));
    if (outline <= 0 || text.outlineColor.a <= 0.0f) return;
    TextTexture rim = textures.OutlineText(text.text, pixelSize, outline);
    if (!rim.texture) return;
    Color tint = text.outlineColor;
    tint.a *= item.color.a;
    const SDL_Color color = ToSdl(tint);
    SDL_SetTextureColorMod(rim.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(rim.texture, color.a);
    const SDL_FRect around{target.x + (target.w - static_cast<float>(rim.width)) / 2.0f,
                           target.y + (target.h - static_cast<float>(rim.height)) / 2.0f,
                           static_cast<float>(rim.width), static_cast<float>(rim.height)};
    SDL_RenderCopyF(renderer, rim.texture, nullptr, &around);
}

void DrawText(SDL_Renderer* renderer, TextureCache& textures, const Text& text, const UiDrawItem& item)
{
    const float scale = item.canvas ? item.canvas->ScaleFactor() : 1.0f;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
    const SDL_FRect area = ToWindow(renderer, item.screenRect);
    const int column = static_cast<int>(text.alignment) % 3;  // left, center, right
    const int row = static_cast<int>(text.alignment) / 3;     // upper, middle, lower
    TextTexture rendered = text.wrap ? textures.WrappedText(text.text, pixelSize, static_cast<int>(area.w),
                                                            static_cast<int>(std::ceil(area.h)), column)
                                     : textures.Text(text.text, pixelSize);
    // A one-line text wider than its box is drawn in the largest size that fits, never past the box.
    int drawnSize = pixelSize;
    if (!text.wrap && rendered.texture && static_cast<float>(rendered.width) > area.w && area.w >= 1.0f) {
        const float fit = static_cast<float>(pixelSize) * area.w / static_cast<float>(rendered.width);
        drawnSize = std::max(1, static_cast<int>(std::floor(fit)));
        rendered = textures.Text(text.text, drawnSize);
    }
    if (!rendered.texture) return;
    const SDL_Color color = ToSdl(item.color);
    SDL_SetTextureColorMod(rendered.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(rendered.texture, color.a);

    const float w = static_cast<float>(rendered.width);
    const float h = static_cast<float>(rendered.height);
    const float x = column == 0 ? area.x : column == 1 ? area.x + (area.w - w) / 2.0f : area.x + area.w - w;
    // Wrapped text taller than its element starts at the top and is cut at the bottom.
    const float y = row == 0 || (text.wrap && h > area.h) ? area.y
                    : row == 1                            ? area.y + (area.h - h) / 2.0f
                                                          : area.y + area.h - h;
    const SDL_FRect target{std::round(x), std::round(y), w, h};
    if (!text.wrap) {
        DrawOutline(renderer, textures, text, item, drawnSize, target, scale);
        SDL_RenderCopyF(renderer, rendered.texture, nullptr, &target);
        return;
    }
    // Cut at the element, and at the clip around it too.
    const Rect shown = item.clip ? Rect::Intersection(*item.clip, item.screenRect) : item.screenRect;
    ClipScope clip(renderer, shown);
    SDL_RenderCopyF(renderer, rendered.texture, nullptr, &target);
}

}  // namespace

void UiRenderer::Clear(Color background)
{
    const SDL_Color clear = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
}

void UiRenderer::Draw(const std::vector<UiDrawItem>& items)
{
    // Nothing is drawn that an opaque rectangle drawn later covers whole: a portrait screen's
    // backdrop under the column's background, a game under an opaque load screen.
    std::vector<std::size_t> covers;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (Hides(items[i], Visible(items[i]))) covers.push_back(i);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const UiDrawItem& item = items[i];
        const auto later = std::upper_bound(covers.begin(), covers.end(), i);
        if (std::any_of(later, covers.end(), [&](std::size_t cover) { return Hides(items[cover], Visible(item)); }))
            continue;
        // A text that wraps sets its own clip, inside this one.
        ClipScope clip(renderer_, item.clip);
        if (const Image* image = item.As<Image>())
            DrawImage(renderer_, textures_, *image, item);
        else if (const RawImage* raw = item.As<RawImage>())
            DrawRawImage(renderer_, textures_, *raw, item);
        else if (const Text* text = item.As<Text>())
            DrawText(renderer_, textures_, *text, item);
    }
    textures_.EndFrame();
}

}  // namespace Zorvikon::App
