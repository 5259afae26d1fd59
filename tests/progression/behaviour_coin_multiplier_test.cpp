// The coin multiplier: "+N" texts of the level's coins times the multiplier, one saved grant
// of exactly what they promised, nothing for a level in which coins were spent.
#include <vector>

#include "core/game_manager.h"
#include "engine/ui/text.h"
#include "progression/behaviour_coin_multiplier.h"
#include "progression/behaviour_multiplier.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Tests first play a level with PlayLevel, then attach the multiplier and its two texts with
// Build, and run a frame before reading the texts. The promise is the coins gained since the level
// started times the multiplier, and Earn adds it to the game manager's coins.
class CoinMultiplierTest : public EngineTest {
protected:
    // A level that started with `start` coins and now has `start + earned`.
    void PlayLevel(float start, float earned)
    {
        // The start value is saved before the game manager exists, and a frame runs before coins
        // are added, so the manager counts the level from `start`. The subscription comes last, so
        // AddCoins here is not counted in `updates`.
        engine().settings().SetFloat("coins", start);
        game = &engine().CreateObject("Game Manager").AddComponent<GameManager>();
        Frames(1);
        game->AddCoins(earned);
        game->OnUpdateCoins.Subscribe(countUpdates);
    }

    Behaviour_CoinMultiplier& Build(float multiplierValue)
    {
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Coin Multiplier");
        multiplier = &object.AddComponent<Behaviour_Multiplier>();
        multiplier->_currentMultiplier = multiplierValue;
        auto& coins = object.AddComponent<Behaviour_CoinMultiplier>();
        for (const char* name : {"Button Text", "Title Text"}) {
            Text& text = engine().CreateObject(name, &object).AddComponent<Text>();
            texts.push_back(&text);
            coins._cointToEarnTexts.emplace_back(text);
        }
        return coins;
    }

    GameManager* game = nullptr;
    Behaviour_Multiplier* multiplier = nullptr;
    std::vector<Text*> texts;
    int updates = 0;
    GameManager::OnUpdateCoinsDelegate countUpdates{[this] { ++updates; }};
};

// The level earned 60, so the promise is 60 * 3 = 180 and the total becomes 160 + 180 = 340. A
// second Earn changes neither coins nor the update count.
TEST_F(CoinMultiplierTest, PromisesTheLevelsCoinsMultipliedAndGrantsThemOnceSaved)
{
    PlayLevel(100.0f, 60.0f);
    Behaviour_CoinMultiplier& coins = Build(3.0f);
    Frames(1);
    for (Text* text : texts) EXPECT_EQ(text->text, "+180");

    updates = 0;
    coins.Earn();
    EXPECT_EQ(game->coins, 340.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(engine().settings().GetFloat("coins"), 340.0f) << "the grant survives a restart";

    coins.Earn();
    EXPECT_EQ(game->coins, 340.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Behaviour_CoinMultiplier on \"Coin Multiplier\" already granted its 180 "
                                             "coins in this level; nothing is granted again."));
    multiplier->ChangeMultiplier(5.0f);
    for (Text* text : texts) EXPECT_EQ(text->text, "+180") << "the texts keep what was granted";
}

// The texts are read right after each change, with no frame between: 50 * 3 = 150, then 60 * 5 =
// 300, then 60 * 4 = 240 after one decrease.
TEST_F(CoinMultiplierTest, TheTextsFollowTheMultiplierAndTheCoins)
{
    PlayLevel(100.0f, 60.0f);
    Build(3.0f);
    Frames(1);
    game->AddCoins(-10.0f);
    EXPECT_EQ(texts[0]->text, "+150");
    game->AddCoins(10.0f);
    multiplier->ChangeMultiplier(5.0f);
    EXPECT_EQ(texts[0]->text, "+300");
    multiplier->DecreaseMultiplier();
    EXPECT_EQ(texts[1]->text, "+240");
    multiplier->ChangeMultiplier(1000.0f);
    EXPECT_EQ(texts[0]->text, "+60K") << "in the form every number a player reads takes";
}

// The product would be -40 * 3 = -120; it is held at 0, so earning leaves the 60 coins alone
// instead of taking more.
TEST_F(CoinMultiplierTest, ALevelThatSpentMoreThanItEarnedEarnsNothing)
{
    PlayLevel(100.0f, -40.0f);
    Behaviour_CoinMultiplier& coins = Build(3.0f);
    Frames(1);
    EXPECT_EQ(texts[0]->text, "+0");
    coins.Earn();
    EXPECT_EQ(game->coins, 60.0f);
}

TEST_F(CoinMultiplierTest, HalvesRoundAwayFromZeroAndTheGrantIsWhatWasShown)
{
    struct Case {
        float earned;
        float multiplier;
        const char* text;
        float grant;
    };
    // The products are 61.5, 20.5, 30.375 and 0.5. Rounding halves to even would give 20 and 0 in
    // the second and last rows, so those rows pin the rule.
    const Case cases[] = {
        {20.5f, 3.0f, "+62", 62.0f},
        {20.5f, 1.0f, "+21", 21.0f},
        {20.25f, 1.5f, "+30", 30.0f},
        {0.5f, 1.0f, "+1", 1.0f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        Restart();
        // The old pointers belong to the engine that Restart replaced; without clearing, texts[0]
        // would still be one of them.
        texts.clear();
        PlayLevel(100.0f, test.earned);
        Behaviour_CoinMultiplier& coins = Build(test.multiplier);
        Frames(1);
        EXPECT_EQ(texts[0]->text, test.text);
        coins.Earn();
        // Only the grant is rounded: the first row ends at 100 + 20.5 + 62 = 182.5.
        EXPECT_EQ(game->coins, 100.0f + test.earned + test.grant);
    }
}

TEST_F(CoinMultiplierTest, WithoutAMultiplierOnItsObjectItPromisesNothing)
{
    PlayLevel(100.0f, 60.0f);
    auto& coins = engine().CreateObject("Alone").AddComponent<Behaviour_CoinMultiplier>();
    Frames(1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "has no Behaviour_Multiplier on its object"), 1u);
    EXPECT_EQ(coins.EarnAmount(), 0.0f);
}

}  // namespace
}  // namespace Zorvikon::Testing
