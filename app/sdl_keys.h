// The engine's key for what SDL reports a keyboard pressed.
#pragma once

#include <SDL_keycode.h>

#include "engine/input/key_input.h"

namespace Zorvikon::App {

// Key::Unknown for keys the engine does not name.
Key KeyFromSdl(SDL_Keycode code);

}  // namespace Zorvikon::App
