// The colour theme: a default on the first run, a choice applied at once and remembered.
#include "game/theme.h"

#include "engine/ui/image.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"
#include "visuals/behaviour_select_option.h"
#include "visuals/color_data.h"
#include "visuals/view_color_changer.h"

namespace Zorvikon::Testing {
namespace {

using ColorChanger::ColoObject;
using ColorChanger::View_ColorChanger;
using Glowpost::Behaviour_GLP_Theme;

// Builds a screen with one coloured background, a choice of three named themes and a palette for
// each, then checks which colour the background gets and which name is stored. The colours here
// are matched to the themes by position. Tests that span runs restart the engine over one kept
// settings file and build the screen again.
const Color kColors[] = {{1.0f, 0.9f, 0.9f, 1.0f}, {0.8f, 1.0f, 0.9f, 1.0f}, {0.1f, 0.1f, 0.2f, 1.0f}};

class ThemeTest : public EngineTest {
protected:
    KeptSettings kept;
    Image* background = nullptr;
    Behaviour_SelectOption* choice = nullptr;

    // The inner block closes the scope before the frame runs, so that frame sees an enabled
    // screen.
    void Start()
    {
        {
            Engine::BuildScope build(engine());  // enabled once authored, as a scene is
            Build();
        }
        Frames(1);
    }
    void Build()
    {
        Object& screen = engine().CreateObject("Screen");
        background = &engine().CreateObject("Background", &screen).AddComponent<Image>();
        auto& colors = screen.AddComponent<View_ColorChanger>();
        colors._objectsToChangeColor = {{"background", ColoObject::Type::image, &background->object()}};
        choice = &screen.AddComponent<Behaviour_SelectOption>();
        choice->_saveKey = Behaviour_GLP_Theme::SAVE_KEY;
        auto& theme = screen.AddComponent<Behaviour_GLP_Theme>();
        theme._choice = *choice;
        theme._themedViews = {colors};
        // Options and palettes must be added in the same order, since a theme is found by its
        // index in both.
        for (const char* id : {"blush", "mint", "night"}) {
            choice->_options.emplace_back(id, nullptr);
            auto palette = std::make_shared<Data_ColorData>();
            // The list's size before the push is the index of this theme: blush takes colour 0,
            // mint 1 and night 2.
            palette->colorDataList = {{"background", kColors[theme._palettes.size()]}};
            theme._palettes.push_back(palette);
        }
    }
};

TEST_F(ThemeTest, AFirstRunTakesTheFirstThemeAndRemembersIt)
{
    Restart(kept.Open());
    Start();
    EXPECT_EQ(background->color, kColors[0]);
    // The default is written out although nobody chose it.
    EXPECT_EQ(engine().settings().GetString(Behaviour_GLP_Theme::SAVE_KEY), "blush");
}

TEST_F(ThemeTest, AChosenThemeRecoloursAtOnceAndComesBackNextRun)
{
    Restart(kept.Open());
    Start();
    choice->Select(2);
    // Checked before any frame runs, so the new colour comes from the selection itself.
    EXPECT_EQ(background->color, kColors[2]);
    Frames(1);
    Restart(kept.Open());
    Start();
    EXPECT_EQ(choice->currentOptionID(), "night");
    EXPECT_EQ(background->color, kColors[2]);
}

TEST_F(ThemeTest, AStoredThemeThatIsGoneFallsBackToTheFirst)
{
    // Stored before the screen is built, under a name that matches none of the three options.
    engine().settings().SetString(Behaviour_GLP_Theme::SAVE_KEY, "retired");
    Start();
    EXPECT_EQ(background->color, kColors[0]);
    EXPECT_EQ(choice->currentOptionID(), "blush");
}

}  // namespace
}  // namespace Zorvikon::Testing
