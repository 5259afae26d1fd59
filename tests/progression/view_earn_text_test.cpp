// The earned-coins text: the level's net coins between prefix and suffix, when enabled or
// every frame.
#include "core/game_manager.h"
#include "engine/ui/text.h"
#include "progression/view_earn_text.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

class EarnTextTest : public EngineTest {
protected:
    EarnTextTest()
    {
        // Stored before the manager is created, so the level starts from 100 coins and what is
        // earned counts from there: 160 coins read as 60 earned.
        engine().settings().SetFloat("coins", 100.0f);
        game = &engine().CreateObject("Game Manager").AddComponent<GameManager>();
        Frames(1);
    }

    View_EarnText& Build(bool update, bool awake)
    {
        // Lasts until the return, so the flags and the texts are set before the view comes to life
        // and reads them.
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Earned");
        text = &object.AddComponent<Text>();
        auto& view = object.AddComponent<View_EarnText>();
        view._update = update;
        view._awake = awake;
        view._prefix = "You earned ";
        view._sufix = " coins";
        return view;
    }

    GameManager* game = nullptr;
    // The text of the latest Build; a test that needs an earlier one keeps its own pointer.
    Text* text = nullptr;
};

TEST_F(EarnTextTest, ShowsTheLevelsNetCoinsRoundedWhenEnabled)
{
    struct Case {
        float earned;
        const char* text;
    };
    // Halves go up: rounding to even would give 60 for 60.5. A small loss rounds to 0 and must not
    // show as "-0".
    for (const Case& test : {Case{60.0f, "You earned 60 coins"}, Case{60.5f, "You earned 61 coins"},
                             Case{61.5f, "You earned 62 coins"}, Case{-40.0f, "You earned -40 coins"},
                             Case{-0.25f, "You earned 0 coins"}}) {
        SCOPED_TRACE(test.text);
        game->coins = 100.0f + test.earned;
        // No frame follows, so the text must come from the enabling alone.
        Build(false, true);
        EXPECT_EQ(text->text, test.text);
    }
}

TEST_F(EarnTextTest, RefreshesEveryFrameOnlyWhenAsked)
{
    game->coins = 110.0f;
    Build(false, false);
    Text* idle = text;
    EXPECT_EQ(idle->text, "");
    // A second view on its own object; the idle one stays in the scene and must remain empty
    // through the same frame.
    Build(true, false);
    Frames(1);
    EXPECT_EQ(idle->text, "");
    EXPECT_EQ(text->text, "You earned 10 coins");
    game->coins = 130.0f;
    Frames(1);
    EXPECT_EQ(text->text, "You earned 30 coins");
}

}  // namespace
}  // namespace Zorvikon::Testing
