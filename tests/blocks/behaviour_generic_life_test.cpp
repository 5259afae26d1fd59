// Life: which way a change went, death at 0 and again after, destruction on death, and
// contacts of the required tag costing a point each.
#include <limits>

#include "blocks/behaviour_generic_life.h"
#include "tests/blocks/blocks_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Life makes a trigger box with hit points and listeners that count gains, losses and deaths. The
// tests change the hit points either directly through ChangeHP or by moving tagged bodies into the
// box. The counts belong to the fixture and add up over every life a test makes, so they are
// cleared or reckoned with from one life to the next.
class GenericLifeTest : public BlocksTest {
protected:
    Behaviour_GenericLife& Life(float hp)
    {
        auto& life = TriggerBox("hero").object().AddComponent<Behaviour_GenericLife>();
        life.hp = hp;
        life.OnIncreaseHP.AddAuthored([this] { ++increased; });
        life.OnDecreaseHP.AddAuthored([this] { ++decreased; });
        life.OnDeath.AddAuthored([this] { ++deaths; });
        return life;
    }
    int increased = 0;
    int decreased = 0;
    int deaths = 0;
};

TEST_F(GenericLifeTest, AChangeSaysWhichWayItWentAndAnUnchangedValueCountsAsALoss)
{
    struct Case {
        float hp;
        float amount;
        bool aditive;
        float after;
        int increased, decreased, deaths;
    };
    // Adding 0 to 5 changes nothing yet counts as a loss. Adding -3 to 1 gives -2: values are not
    // held at 0, and a loss that ends at 0 or below is a death.
    const Case cases[] = {
        {5, 2, false, 3, 0, 1, 0},  {5, 2, true, 7, 1, 0, 0},   {5, 0, true, 5, 0, 1, 0},
        {1, 1, false, 0, 0, 1, 1},  {1, -3, true, -2, 0, 1, 1}, {0, -1, true, -1, 0, 1, 1},
    };
    for (const Case& test : cases) {
        Behaviour_GenericLife& life = Life(test.hp);
        increased = decreased = deaths = 0;
        life.ChangeHP(test.amount, test.aditive);
        EXPECT_FLOAT_EQ(life.HP(), test.after);
        EXPECT_EQ(increased, test.increased) << test.hp << " " << test.amount;
        EXPECT_EQ(decreased, test.decreased) << test.hp << " " << test.amount;
        EXPECT_EQ(deaths, test.deaths) << test.hp << " " << test.amount;
        // The old life leaves before the next one is made under the same name.
        engine().Destroy(life.object());
        Steps(1);
    }
}

TEST_F(GenericLifeTest, ThreeTaggedHitsKillALifeOfThreeOnceAndDestroyIt)
{
    Behaviour_GenericLife& life = Life(3);
    life.lostHpOnCollision = true;
    life.destroyOnDeath = true;
    life.requiredCollisionTag = "Spike";
    Object& spike = Mover("spike", {0, 10, 0}, 0, "Spike");
    Object& leaf = Mover("leaf", {0, 20, 0}, 0, "Leaf");
    Steps(1);
    Enter(leaf);
    Steps(1);
    EXPECT_EQ(decreased, 0) << "not the required tag";
    // The spike moves out after each hit, so that the next one is a new entry: 3 points, 3
    // entries, one death.
    for (int hit = 0; hit < 3; ++hit) {
        Enter(spike);
        Steps(1);
        Leave(spike);
        Steps(1);
    }
    EXPECT_EQ(decreased, 3);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(engine().FindObject("hero"), nullptr);

    // Kept alive at 0, it dies again at every further loss.
    Behaviour_GenericLife& tough = Life(1);
    tough.ChangeHP(1, false);
    tough.ChangeHP(1, false);
    // One death from the hero above, then one at 0 and one at -1.
    EXPECT_EQ(deaths, 3);
    // A value that is not a number is turned away; once stored, it would make every later
    // comparison with 0 false.
    tough.ChangeHP(std::numeric_limits<float>::quiet_NaN(), true);
    EXPECT_FLOAT_EQ(tough.HP(), -1.0f);
}

}  // namespace
}  // namespace Zorvikon::Testing
