// What the window front-end makes of the keys SDL reports.
#include "app/sdl_keys.h"

#include <SDL_mouse.h>
#include <gtest/gtest.h>

namespace Zorvikon::App {
namespace {

// Both tests hold tables of what the conversions from SDL's codes return. Several codes may give
// one engine key, and a code without a counterpart gives Key::Unknown, or -1 for a mouse button.
TEST(SdlKeys, EachReportedKeyBecomesTheEngineKeyOfTheSameName)
{
    struct Case {
        SDL_Keycode code;
        Key key;
    };
    // Both enter keys give Enter, and the back key acts as Escape. F13 is the first function key
    // past the supported range.
    for (const Case& test : {Case{SDLK_a, Key::A}, Case{SDLK_m, Key::M}, Case{SDLK_z, Key::Z}, Case{SDLK_0, Key::Digit0},
                             Case{SDLK_9, Key::Digit9}, Case{SDLK_F1, Key::F1}, Case{SDLK_F12, Key::F12},
                             Case{SDLK_SPACE, Key::Space}, Case{SDLK_RETURN, Key::Enter}, Case{SDLK_KP_ENTER, Key::Enter},
                             Case{SDLK_ESCAPE, Key::Escape}, Case{SDLK_AC_BACK, Key::Escape},
                             Case{SDLK_LEFT, Key::Left}, Case{SDLK_DOWN, Key::Down}, Case{SDLK_F13, Key::Unknown},
                             Case{SDLK_LSHIFT, Key::Unknown}})
        EXPECT_EQ(KeyFromSdl(test.code), test.key) << test.code;
}

TEST(SdlKeys, MouseButtonsCountLeftRightMiddle)
{
    EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_LEFT), 0);
    // SDL numbers the middle button 2 and the right one 3, so subtracting one would swap them.
    EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_X1), -1);
}

}  // namespace
}  // namespace Zorvikon::App
