// The ranking keeps competitors in score order, stable for ties, and names them.
#include "progression/manager_ranking.h"

#include <set>

#include "tests/progression/ranking_fixture.h"

namespace Zorvikon::Testing {
namespace {

using ManagerRankingTest = RankingTest;

TEST_F(ManagerRankingTest, ScoresOrderTheCompetitorsAndTiesKeepTheirOrder)
{
    Transform& a = Added("A");
    Transform& b = Added("B");
    Transform& c = Added("C");
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B", "C"}));  // adding does not sort
    // Each update sorts again: A at 10 changes nothing, B at 30 gives B, A, C, and C at 30 goes
    // past A but stays behind B, which had the score first.
    manager.UpdateCompetitorScore(&a, 10);
    manager.UpdateCompetitorScore(&b, 30);
    manager.UpdateCompetitorScore(&c, 30);
    EXPECT_EQ(Order(), (std::vector<std::string>{"B", "C", "A"}));
    manager.UpdateCompetitorScore(&a, 30);  // a tie keeps the order it had
    EXPECT_EQ(Order(), (std::vector<std::string>{"B", "C", "A"}));
    manager.UpdateCompetitorScore(&a, 31);
    // With A at 31 the order is A, B, C; a score below zero is valid and drops B behind C, which
    // still has 30.
    manager.UpdateCompetitorScore(&b, -5);
    EXPECT_EQ(Order(), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(manager.IndexOf(*manager.ranking()[2]), 2);
}

TEST_F(ManagerRankingTest, AnUpdateForAStrangerStillSortsAndAnnounces)
{
    Added("A");
    Added("B");
    // Setting the score on the entry itself does not sort, so the order stays A, B until the next
    // update through the manager.
    manager.ranking()[1]->SetScore(5);  // set behind the manager's back
    int announced = 0;
    manager.onRankingUpdated().AddListener([&] { ++announced; });
    // Neither the stranger, which was never added, nor null matches an entry, so no score changes.
    // Both calls still sort and announce, which makes two announcements and brings B with its 5 to
    // the front.
    manager.UpdateCompetitorScore(&Competitor("stranger"), 99);
    manager.UpdateCompetitorScore(nullptr, 99);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(Order(), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(manager.ranking()[0]->competitorScore(), 5);
    EXPECT_EQ(manager.ranking()[1]->competitorScore(), 0);
}

TEST_F(ManagerRankingTest, AScoreThatIsNoNumberIsRefused)
{
    Transform& a = Added("A");
    int announced = 0;
    manager.onRankingUpdated().AddListener([&] { ++announced; });
    // Refused before anything is stored, sorted or announced. NaN compares false with every
    // number, so a sort by score would have no valid order to work with.
    manager.UpdateCompetitorScore(&a, NAN);
    EXPECT_EQ(manager.ranking()[0]->competitorScore(), 0);
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Ranking\" refuses a score that is no number."));
}

TEST_F(ManagerRankingTest, ThePlayerIsYouAndTheOthersArePlayerWithANumber)
{
    Transform& you = Competitor("me", "Player");
    // The competitor handed over is the untagged child; only its root carries "Player".
    Object& body = engine().CreateObject("body", &you.object());  // the tag of the root counts
    manager.AddCompetitor(&body.transform());
    std::set<int> numbers;
    for (int i = 0; i < 300; ++i) {
        auto entry = manager.AddCompetitor(&Competitor("other " + std::to_string(i), i == 0 ? "Enemy" : "Untagged"));
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the name begins with "Player".
        ASSERT_EQ(entry->competitorName().rfind("Player", 0), 0u);
        EXPECT_FALSE(entry->isPlayer());
        // Skips the six letters of "Player"; stoi then passes over any space before the number.
        numbers.insert(std::stoi(entry->competitorName().substr(6)));
    }
    EXPECT_EQ(manager.ranking()[0]->competitorName(), "YOU");
    EXPECT_TRUE(manager.ranking()[0]->isPlayer());
    // The numbers run from 1 to 99, so 300 names must repeat some of them: a name does not
    // identify a competitor.
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 99);
}

TEST_F(ManagerRankingTest, NamesFollowTheEnginesSeed)
{
    std::vector<std::string> first;
    for (int i = 0; i < 10; ++i) first.push_back(manager.AddCompetitor(&Competitor("c"))->competitorName());
    Restart();
    // The fixture's manager belongs to the engine before the restart, so the new engine gets a
    // ranking of its own.
    auto& again = engine().CreateObject("Ranking").AddComponent<Manager_Ranking>();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(again.AddCompetitor(&Competitor("c"))->competitorName(), first[static_cast<std::size_t>(i)]);
}

TEST_F(ManagerRankingTest, AddingAnnouncesTheEntryAfterAppendingIt)
{
    std::vector<std::string> journal;
    // The size is noted inside the call: 1 shows that the entry is in the ranking before anyone is
    // told. The journal also fixes that the wired list runs before the action.
    manager._onCompetitorAdded.AddAuthored([&] { journal.push_back("wired, " + std::to_string(manager.ranking().size())); });
    manager.OnCompetitorAddedAction.Subscribe([&](const Manager_Ranking::Entry& entry) {
        journal.push_back("action " + entry->competitorTransform()->object().Name());
    });
    Added("A");
    EXPECT_EQ(journal, (std::vector<std::string>{"wired, 1", "action A"}));
    EXPECT_EQ(manager.AddCompetitor(nullptr), nullptr);
    EXPECT_EQ(manager.ranking().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Ranking\" was asked to add no competitor; nothing is added."));
}

TEST_F(ManagerRankingTest, ADestroyedCompetitorKeepsItsEntryAndIsNotMistakenForAnother)
{
    Transform& a = Added("A");
    Added("B");
    engine().Destroy(a.object());
    Frames(1);
    // The entry's competitor now reads as null. A plain comparison of pointers would match it with
    // this null and give the gone one 50 points.
    manager.UpdateCompetitorScore(nullptr, 50);  // the gone one's entry is no match for nothing
    EXPECT_EQ(manager.ranking()[0]->competitorScore(), 0);
    EXPECT_EQ(Order(), (std::vector<std::string>{"(gone)", "B"}));
}

TEST_F(ManagerRankingTest, TheFirstManagerStays)
{
    // The fixture's manager was there first, so the newcomer marks itself for destruction and the
    // lookup keeps giving the first.
    auto& second = engine().CreateObject("Second").AddComponent<Manager_Ranking>();
    EXPECT_EQ(Manager_Ranking::instance.Get(engine()), &manager);
    EXPECT_TRUE(second.IsPendingDestroy());
}

}  // namespace
}  // namespace Zorvikon::Testing
