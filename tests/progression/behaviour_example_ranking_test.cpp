// The sample fills a ranking with competitors and gives them random scores shortly after.
#include "progression/behaviour_example_ranking_test.h"

#include "tests/progression/ranking_fixture.h"

namespace Zorvikon::Testing {
namespace {

using ExampleRankingTest = RankingTest;

// The first frame of 0.05 s makes all twelve competitors without a ranking update. Two more frames
// bring the time to 0.15 s, past the tenth, and each score then raises one update, hence twelve.
TEST_F(ExampleRankingTest, CompetitorsAreMadeAtOnceAndScoredATenthOfASecondLater)
{
    Object& parent = engine().CreateObject("Competitors");
    auto& example = engine().CreateObject("Example").AddComponent<Behaviour_ExampleRankingTest>();
    example._numberOfCompetitors = 12;
    example._exampleCompetitor = ObjectTemplate("Rival", [](Object&) {});
    example._competitorsParent = parent;
    int updates = 0;
    manager.onRankingUpdated().AddListener([&] { ++updates; });
    Frames(1, 0.05f);
    ASSERT_EQ(manager.ranking().size(), 12u);
    EXPECT_EQ(parent.Children().size(), 12u);
    EXPECT_EQ(example.exampleCompetitors().size(), 12u);
    EXPECT_EQ(updates, 0);

    Frames(2, 0.05f);
    EXPECT_EQ(updates, 12);
    // Scores are whole numbers from 0 to 99, so 100 is a bound the first entry cannot break. The
    // flag catches a ranking whose scores all stayed at 0, which would pass the other checks.
    float previous = 100.0f;
    bool anyAboveZero = false;
    for (const auto& entry : manager.ranking()) {
        const float score = entry->competitorScore();
        EXPECT_EQ(score, static_cast<float>(static_cast<int>(score)));
        EXPECT_GE(score, 0.0f);
        EXPECT_LT(score, 100.0f);
        EXPECT_LE(score, previous);  // best first
        anyAboveZero = anyAboveZero || score > 0.0f;
        previous = score;
    }
    EXPECT_TRUE(anyAboveZero);
}

}  // namespace
}  // namespace Zorvikon::Testing
