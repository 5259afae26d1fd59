// The engine's key for what SDL reports a keyboard pressed, and its mouse button number.
#pragma once

#include <SDL_keycode.h>

#include "engine/input/key_input.h"

namespace Zorvikon::App {

// Key::Unknown for keys the engine does not name.
Key KeyFromSdl(SDL_Keycode code);
// 0 left, 1 right, 2 middle; -1 for the other buttons.
int MouseButtonFromSdl(int sdlButton);

}  // namespace Zorvikon::App
