// The debug menu as a tester opens it in the window: the first launch's popups closed, a
// click on the hidden corner, a click on the code field, the code typed as the keyboard sends it,
// Enter; then the menu shows.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "app/front_ends.h"
#include "app/game_session.h"
#include "engine/crypto/sha256.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/panel_host.h"
#include "settings/manager_zorvik_debugger.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::App {
namespace {

constexpr const char* kCode = "let the tester in";

void PushClick(const Object& target)
{
    // Engine rectangles count from the lower-left corner, the window's from the upper-left;
    // the dummy display has one pixel per point.
    const Rect rect = target.GetComponent<RectTransform>()->ScreenRect();
    const int x = static_cast<int>(rect.x + rect.width / 2.0f);
    const int y = static_cast<int>(Screen::Of(target.engine()).Height() - (rect.y + rect.height / 2.0f));
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

void PushTyped(const std::string& text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text.c_str(), sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}

void PushEnter()
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&event);
}

bool Shows(Engine& engine, const std::string& text)
{
    for (const UiDrawItem& item : Ui::DrawList(engine))
        if (const Text* shown = item.As<Text>(); shown && shown->text == text) return true;
    return false;
}

void PushQuit()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

TEST(DebugMenuWindow, TheCodeTypedOnTheCodeScreenOpensTheMenu)
{
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Testing::ScratchFolder dataDir("glowpost-debug-window");
    SessionConfig config;
    config.dataDir = dataDir.path();
    config.resourcesDir = ZORVIKON_TEST_RESOURCES_DIR;
    config.seed = 1;
    GameSessionSetup setup;
    setup.debugCodeDigest = Sha256Hex(kCode);
    setup.developmentBuild = true;
    GameSession session(config, setup);

    // The tester's steps, each once what it needs is on screen: the game's hidden corner,
    // then the code screen's field, then the field taking text; then a look at the menu.
    enum class Step { Corner, Field, Code, Menu, Done };
    Step step = Step::Corner;
    bool menuBeforeTheCode = false;
    int settled = 0;  // frames the corner has been there with nothing over it
    Options options;
    options.frames = 600;  // ample: the run ends as soon as the menu was seen
    const int result = RunWindow(session, options, ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), [&](int) {
        Engine& engine = session.engine();
        switch (step) {
        case Step::Corner:
            // A popup of the first launch (the game tip) comes over everything as the game
            // scene starts: the tester waits for the screen to settle and closes it.
            if (Glowpost::Behaviour_GLP_PanelHost* panels = session.screen().panels.Get(); panels && panels->Blocking()) {
                panels->ClosePopup();
                settled = 0;
                break;
            }
            if (Object* corner = engine.FindObject("Secret Code Corner"); corner && ++settled > 10) {
                menuBeforeTheCode = Shows(engine, "Debug");
                PushClick(*corner);
                step = Step::Field;
            }
            break;
        case Step::Field:
            if (InputField* field = engine.FindComponentOfType<InputField>()) {
                PushClick(field->object());
                step = Step::Code;
            }
            break;
        case Step::Code:
            if (InputField* field = engine.FindComponentOfType<InputField>(); field && field->IsFocused()) {
                PushTyped("let the ");
                PushTyped("tester in");
                PushEnter();
                step = Step::Menu;
            }
            break;
        case Step::Menu:
            if (Shows(engine, "Debug")) {
                PushQuit();
                step = Step::Done;
            }
            break;
        case Step::Done: break;
        }
    });
    ASSERT_EQ(result, 0);
    EXPECT_EQ(step, Step::Done);
    EXPECT_FALSE(menuBeforeTheCode);
    const Manager_ZorvikDebugger* menu = Manager_ZorvikDebugger::instance.Get(session.engine());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->PanelShown());
    EXPECT_TRUE(Shows(session.engine(), "Performance Monitor"));
}

}  // namespace
}  // namespace Zorvikon::App
