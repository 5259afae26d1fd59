// The small notice the window keeps at the bottom of the game while progress cannot be
// saved (a full disk, a folder that cannot be written); it goes once a save works again.
#pragma once

#include <string>

struct SDL_Renderer;

namespace Zorvikon {
class Screen;
}

namespace Zorvikon::App {

class TextureCache;

// Draws `text` on a strip across the bottom of the safe area; nothing when it is empty.
void DrawSaveNotice(SDL_Renderer* renderer, TextureCache& textures, const Screen& screen, const std::string& text);

}  // namespace Zorvikon::App
