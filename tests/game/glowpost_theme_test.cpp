// The theme panel: each theme as a swatch; pressing one recolours the screen at once and the
// choice comes back with the next run.
#include "game/glowpost_theme.h"

#include "engine/input/touch_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/glowpost_ranking.h"
#include "game/glowpost_scene.h"
#include "game/glowpost_screen.h"
#include "game/panel_host.h"
#include "game/theme.h"
#include "game/view_followers.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"
#include "visuals/behaviour_select_option.h"
#include "visuals/color_data.h"
#include "visuals/view_color_changer.h"

namespace Zorvikon::Glowpost {
namespace {

// Drives the real theme panel end to end, from a touch on a swatch to the colours on screen and
// the saved choice. Start builds scene, screen, ranking and theme in that order, since the theme
// is handed the colour data users of both screen and ranking. The settings in kept outlive the
// engine, so a second Start in one test plays the part of the next run. Expected colours are read
// from the theme assets, so retinting a theme does not break a test.
class GlowpostThemeTest : public Testing::EngineTest {
protected:
    Testing::KeptSettings kept;
    GlowpostScene scene;
    GlowpostScreen screen;
    GlowpostRanking ranking;
    GlowpostTheme theme;

    void Start()
    {
        Restart(kept.Open());
        scene = BuildGlowpostScene(engine());
        screen = BuildGlowpostScreen(engine(), scene);
        ranking = BuildGlowpostRanking(engine(), scene);
        theme = BuildGlowpostTheme(engine(), {screen.colors, ranking.playerColors});
        AddThemePanel(*screen.panels.Get(), theme);
        Frames(1);
    }
    Color Background() const
    {
        return screen.canvas->object().FindChild("Background")->GetComponent<Image>()->color;
    }
    Color Palette(const char* path, const char* label)
    {
        return engine().resources().Load<Data_ColorData>(path)->GetColorData(label)->color();
    }
    Object& Swatch(const char* name) const { return *screen.panels->_layer->FindChild(name); }
    // Goes through touch input at the swatch's centre, so the panel must be open and its card at
    // rest first. Down and up are both injected before the one frame that handles them.
    void Press(const Object& swatch)
    {
        const glm::vec2 centre = swatch.GetComponent<RectTransform>()->ScreenRect().Center();
        TouchInput::Of(engine()).InjectDown(0, centre);
        TouchInput::Of(engine()).InjectUp(0, centre);
        Frames(1);
    }
};

TEST_F(GlowpostThemeTest, AFirstRunShowsTheFirstTheme)
{
    Start();
    EXPECT_EQ(theme.names, (std::vector<std::string>{"Blush", "Mint", "Night", "Sunset"}));
    EXPECT_EQ(Background(), Palette("Glowpost/Themes/Blush", "background"));
    EXPECT_EQ(engine().settings().GetString(Behaviour_GLP_Theme::SAVE_KEY), "blush");
}

TEST_F(GlowpostThemeTest, PressingASwatchRecoloursTheScreenAndIsRemembered)
{
    Start();
    ASSERT_TRUE(screen.panels->Open("Theme"));
    Frames(30);  // the card has popped in
    EXPECT_TRUE(Swatch("Blush").FindChild("Chosen")->ActiveSelf());
    Press(Swatch("Night"));
    EXPECT_EQ(Background(), Palette("Glowpost/Themes/Night", "background"));
    // Three users of the palette are checked because they are coloured by separate routes: the
    // background image, the followers text with "ink", and the ranking's own colour data with
    // "ui".
    const Text& followers = *screen.followers->GetComponent<Text>();
    EXPECT_EQ(followers.color, Palette("Glowpost/Themes/Night", "ink"));
    EXPECT_EQ(ranking.playerColors->colorData()->GetColorData("ui")->color(), Palette("Glowpost/Themes/Night", "ui"));
    for (const char* name : {"Blush", "Mint", "Night", "Sunset"})
        EXPECT_EQ(Swatch(name).FindChild("Chosen")->ActiveSelf(), std::string(name) == "Night") << name;

    screen.panels->Close();
    Frames(1);
    // Everything is built anew here, so Night can only come back through the kept settings.
    Start();  // the next run
    EXPECT_EQ(Background(), Palette("Glowpost/Themes/Night", "background"));
}

}  // namespace
}  // namespace Zorvikon::Glowpost
