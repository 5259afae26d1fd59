// The merge rule: which combination wins, what a merge makes and where, and who hears of it.
#include "engine/physics/collider.h"
#include "gridmerge/mergeable.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

class MergeableTest : public EngineTest {
protected:
    ObjectTemplate Result(const std::string& name)
    {
        return ObjectTemplate(name, [](Object& root) { root.AddComponent<BoxCollider>(); });
    }

    // The counter runs across all identifiers, so tags follow the order of creation: an A and then
    // a B become "A1" and "B2". Each listener keeps its own copy of the tag. All blocks share one
    // table, so a test may fill or change it before or after making them.
    Behaviour_Mergeable& Block(const std::string& id, glm::vec3 position = {0, 0, 0})
    {
        Object& object = engine().CreateObject("block " + id);
        object.transform().SetPosition(position);
        auto& block = object.AddComponent<Behaviour_Mergeable>();
        block._id = id;
        block._combinations = table;
        const std::string tag = id + std::to_string(++made);
        block.OnMerge.AddListener([this, tag] { journal.push_back(tag + " merged"); });
        block.OnMergeFail.AddListener([this, tag] { journal.push_back(tag + " failed"); });
        return block;
    }

    std::shared_ptr<Data_PossibleCombinations> table = std::make_shared<Data_PossibleCombinations>();
    std::vector<std::string> journal;
    int made = 0;
};

TEST_F(MergeableTest, TheFirstCombinationCoveredByTheIdentifiersWins)
{
    // The order of the table decides, not the best fit. R3 can't be reached here, since whatever
    // covers A, A, B also covers R1's A, A earlier in the list.
    table->_possibleCombinations = {{{"A", "A"}, Result("R1")}, {{"A"}, Result("R2")}, {{"A", "A", "B"}, Result("R3")}};
    struct Case {
        std::vector<std::string> ids;
        const char* result;  // nullptr: no match
    };
    // A combination matches when the identifiers contain all it needs, in any order and with
    // extras ignored. {A, B} lacks the second A for R1 and falls to R2; {B, A, A, C} has both and
    // gets R1.
    const Case cases[] = {
        {{"A", "A"}, "R1"}, {{"A", "B"}, "R2"}, {{"B", "A", "A", "C"}, "R1"}, {{"B"}, nullptr}, {{}, nullptr},
    };
    for (const Case& c : cases) {
        const ObjectTemplate* found = table->TryToMerge(c.ids);
        EXPECT_EQ(found ? found->Name() : std::string("none"), c.result ? c.result : "none") << c.ids.size();
    }
    // With the single A moved to the front it wins even over an exact pair, so longer combinations
    // have to stand before shorter ones they contain.
    std::swap(table->_possibleCombinations[0], table->_possibleCombinations[1]);
    EXPECT_EQ(table->TryToMerge({"A", "A"})->Name(), "R2");
    // An empty combination needs nothing and so matches whatever reaches it, which makes it a
    // fallback when placed last.
    table->_possibleCombinations = {{{"A", "A", "B"}, Result("R3")}, {{}, Result("Any")}};
    EXPECT_EQ(table->TryToMerge({"A", "B"})->Name(), "Any");  // A is needed twice for R3
    EXPECT_EQ(table->TryToMerge({"B", "A", "A"})->Name(), "R3");
}

TEST_F(MergeableTest, AMergeMakesTheResultAtTheStayingBlockAndTellsBothInOrder)
{
    table->_possibleCombinations = {{{"A", "A"}, Result("R")}};
    Behaviour_Mergeable& staying = Block("A", {3, 1, 2});
    Behaviour_Mergeable& coming = Block("A", {9, 9, 9});
    // The staying block is turned so that the result can show it takes over the position but not
    // the rotation, which is the identity.
    staying.transform().SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    Transform* result = nullptr;
    staying.Merge(coming, result);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->object().Name(), "R");
    EXPECT_EQ(result->Position(), glm::vec3(3, 1, 2));
    EXPECT_EQ(result->Rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(result->Parent(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"A1 merged", "A2 merged"}));
    EXPECT_EQ(coming.transform().Position(), glm::vec3(9, 9, 9));  // the rule moves nothing
    // The caller has to remove both merged blocks: Merge makes the result and raises the events,
    // and the coming block is neither moved nor destroyed.
    EXPECT_FALSE(coming.IsPendingDestroy());
}

TEST_F(MergeableTest, AMatchWithoutATemplateOrNoTableAtAllFails)
{
    // The first match ends the search even when its template is empty. The second entry would also
    // be covered by A and B and has a result, yet the merge fails instead of going on to it.
    table->_possibleCombinations = {{{"A", "B"}, ObjectTemplate()}, {{"A"}, Result("R")}};
    Behaviour_Mergeable& a = Block("A");
    Behaviour_Mergeable& b = Block("B");
    // Starts as a real transform so that the check for null proves a failed merge resets the
    // caller's pointer instead of leaving the old value.
    Transform* result = &a.transform();
    a.Merge(b, result);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"A1 failed", "B2 failed"}));
    journal.clear();
    // Only the block that Merge is called on is asked for its table; the other still has one here,
    // and the merge fails all the same.
    a._combinations = nullptr;
    a.Merge(b, result);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"A1 failed", "B2 failed"}));
}

TEST_F(MergeableTest, MergingSeveralTakesOwnIdentifierFirstAndTellsEachInOrder)
{
    table->_possibleCombinations = {{{"C", "B", "B"}, Result("R")}};
    Behaviour_Mergeable& last = Block("C", {1, 0, 1});
    Behaviour_Mergeable& first = Block("B");
    Behaviour_Mergeable& second = Block("B");
    Behaviour_Mergeable& extra = Block("D");
    Transform* result = nullptr;
    // The block's own C counts along with the list, giving C, B, D, B, which covers C, B, B; the D
    // is an extra but hears of the merge too. The events follow the order of the list, not of
    // creation, so D4 comes before B3.
    last.Merge({&first, &extra, &second}, result);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Position(), glm::vec3(1, 0, 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"C1 merged", "B2 merged", "D4 merged", "B3 merged"}));
    journal.clear();
    // Now there is only one B, so the combination isn't covered. The result still points to the
    // block made above and must come back null.
    last.Merge({&first, &extra}, result);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"C1 failed", "B2 failed", "D4 failed"}));
}

}  // namespace
}  // namespace Zorvikon::Testing
