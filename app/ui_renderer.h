// Draws what the engine's UI shows, in its draw order, with an SDL renderer: sprites and
// plain rectangles (whole or filled), and text.
#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/ui/ui.h"

struct SDL_Renderer;

namespace Zorvikon {
class Engine;
}

namespace Zorvikon::App {

class TextureCache;

class UiRenderer {
public:
    UiRenderer(SDL_Renderer* renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {}

    // Fills the whole picture with the background colour.
    void Clear(Color background);
    // Draws every visible widget of the engine over what the picture holds.
    void Draw(Engine& engine) { Draw(Ui::DrawList(engine)); }
    // Draws these items, as the UI listed them.
    void Draw(const std::vector<UiDrawItem>& items);

private:
    SDL_Renderer* renderer_;
    TextureCache& textures_;
};

}  // namespace Zorvikon::App
