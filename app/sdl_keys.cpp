/*
 * Translates SDL key codes and mouse buttons into the engine's numbering, by offset where both
 * lists run in step and by a switch elsewhere.
 */
#include "app/sdl_keys.h"

#include <SDL_mouse.h>

namespace Zorvikon::App {
namespace {

// SDLK_c is 2 past SDLK_a, so it becomes the key 2 past Key::A. This holds only while the engine's
// letters, digits and function keys each stay consecutive and in SDL's order.
Key Offset(Key first, SDL_Keycode code, SDL_Keycode firstCode)
{
    return static_cast<Key>(static_cast<int>(first) + static_cast<int>(code - firstCode));
}

}  // namespace

Key KeyFromSdl(SDL_Keycode code)
{
    // Letters, digits and function keys are runs in both lists.
    if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code, SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Digit0, code, SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code, SDLK_F1);
    switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;  // a phone's back button
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::Unknown;
    }
}

int MouseButtonFromSdl(int sdlButton)
{
    // SDL numbers left, middle, right as 1, 2, 3, so right and middle change order here and
    // subtracting one would not do.
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

}  // namespace Zorvikon::App
