// The live coin, gem and score text.
#include "core/game_manager.h"
#include "engine/ui/text.h"
#include "progression/view_gem_coin_score_text.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Attaches counter texts to one game manager and checks that they follow its coins, gems and
// score. A text is configured right after it is added and first read after a frame; from then on
// an Add call on the manager updates it at once, with no further frame.
class GemCoinScoreTextTest : public EngineTest {
protected:
    GameManager& game = engine().CreateObject("Game Manager").AddComponent<GameManager>();

    View_GemCoinScoreText& MakeText(View_GemCoinScoreText::TextType type, Text*& text)
    {
        Object& object = engine().CreateObject("Counter");
        text = &object.AddComponent<Text>();
        View_GemCoinScoreText& view = object.AddComponent<View_GemCoinScoreText>();
        view.textType = type;
        return view;
    }
};

TEST_F(GemCoinScoreTextTest, ShowsTheCounterWithItsPrefixAndFollowsItsChanges)
{
    struct Case {
        View_GemCoinScoreText::TextType type;
        // A plain function pointer is enough because the lambdas below capture nothing; the
        // manager is passed in instead.
        void (*add)(GameManager&, float);
    };
    for (const Case& test :
         {Case{View_GemCoinScoreText::TextType::Coin, [](GameManager& g, float amount) { g.AddCoins(amount); }},
          Case{View_GemCoinScoreText::TextType::Gem, [](GameManager& g, float amount) { g.AddGems(amount); }},
          Case{View_GemCoinScoreText::TextType::Score, [](GameManager& g, float amount) { g.AddScore(amount); }}}) {
        Text* text = nullptr;
        MakeText(test.type, text);
        Frames(1);
        const std::string before = text->text;
        test.add(game, 12.5f);
        // Finding the prefix at position 0 means that the text starts with it; what follows
        // depends on the counter.
        EXPECT_EQ(before.rfind("Level ", 0), 0u) << before;
        EXPECT_NE(text->text, before);
        // Adding 12.5 to a whole counter leaves a half, so the ending can be checked without
        // knowing the starting amount.
        EXPECT_EQ(text->text.substr(text->text.size() - 2), ".5") << text->text;
    }
}

TEST_F(GemCoinScoreTextTest, TheDefaultPrefixReadsLevelUntilItIsSet)
{
    game.AddCoins(40.0f);
    Text* plain = nullptr;
    MakeText(View_GemCoinScoreText::TextType::Coin, plain);
    Text* authored = nullptr;
    View_GemCoinScoreText& view = MakeText(View_GemCoinScoreText::TextType::Coin, authored);
    view._textPrefix = "";
    view._textSufix = " coins";
    int refreshes = 0;
    // Subscribed before the first frame, so that the initial refresh is counted too.
    view.UpdateTextEvent.Subscribe([&refreshes] { ++refreshes; });
    Frames(1);
    EXPECT_EQ(plain->text, "Level 40");
    EXPECT_EQ(authored->text, "40 coins");
    game.AddCoins(0.5f);
    EXPECT_EQ(authored->text, "40.5 coins");
    // One refresh came from the first frame and one from the added half coin.
    EXPECT_EQ(refreshes, 2);
}

TEST_F(GemCoinScoreTextTest, ADestroyedTextIsNoLongerUpdated)
{
    Text* text = nullptr;
    View_GemCoinScoreText& view = MakeText(View_GemCoinScoreText::TextType::Coin, text);
    Frames(1);
    engine().Destroy(view.object());
    // The frame after Destroy lets the removal run its course before the coins change.
    Frames(1);
    game.AddCoins(3.0f);  // would write through a dead widget if the subscription stayed live
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace Zorvikon::Testing
