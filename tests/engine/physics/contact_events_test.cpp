// Trigger and collision events: enter, stay and exit per step, who hears them and in what
// order, never inactive or dying objects, and exits when a collider leaves the world.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

using Journal = std::vector<std::string>;

// Writes "<own object>: <event> <other object>" for every event it hears.
class ContactLog : public Component, public ContactListener {
public:
    // Listeners of one test share this journal, so the order of its entries is the order of the
    // calls across objects, not just within one.
    explicit ContactLog(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

    // Optional, and run after the event is noted: a callback that destroys or deactivates its own
    // object still leaves the entry for the call that did it.
    std::function<void(Collider&)> onTriggerEnter;
    // Holds the latest collision event of whichever phase, an exit included, so a test must look
    // at it before further steps replace it.
    Collision lastCollision;

    void OnTriggerEnter(Collider& other) override
    {
        Note("trigger enter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("trigger stay", other); }
    void OnTriggerExit(Collider& other) override { Note("trigger exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Heard("collision enter", collision); }
    void OnCollisionStay(const Collision& collision) override { Heard("collision stay", collision); }
    void OnCollisionExit(const Collision& collision) override { Heard("collision exit", collision); }

private:
    // The name in front is that of the object holding the listener, not of the collider that
    // touched. For a collider under a body the two differ: the cart's listener writes "cart:
    // trigger enter pad" though it was the wheel that met the pad.
    void Note(const std::string& what, const Collider& other) { journal_->push_back(object().Name() + ": " + what + " " + other.object().Name()); }
    void Heard(const std::string& what, const Collision& collision)
    {
        lastCollision = collision;
        // Dereferenced unchecked, so each collision event, the exit too, has to name the other
        // collider.
        Note(what, *collision.collider);
    }

    std::shared_ptr<Journal> journal_;
};

// GoogleTest builds a new fixture for each test, so every test starts with an empty journal and
// its own engine.
class ContactEventsTest : public PhysicsTest {
protected:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    // Calling it twice on one object adds two listeners, each of which writes its own entries.
    ContactLog& Listen(Object& object) { return object.AddComponent<ContactLog>(journal); }

    BoxCollider& Trigger(const std::string& name, glm::vec3 position)
    {
        BoxCollider& trigger = Add(name, position);
        trigger.SetTrigger(true);
        return trigger;
    }
    // A box on a kinematic body, which code moves through the world.
    BoxCollider& Mover(const std::string& name, glm::vec3 position)
    {
        BoxCollider& box = Add(name, position);
        // Kinematic, so gravity leaves it where the test puts it, yet it counts as able to move:
        // its pairs with static triggers are reported, while those of two static colliders are
        // not.
        box.object().AddComponent<Rigidbody>().SetKinematic(true);
        return box;
    }
    // Empties the shared vector in place rather than replacing it, so listeners go on writing to
    // the same one and each call returns just what was told since the last.
    Journal Take() { return std::exchange(*journal, {}); }
};

TEST_F(ContactEventsTest, AMoverEntersStaysInAndLeavesATriggerOnePhasePerStep)
{
    Listen(Trigger("pad", {0, 0, 0}).object());
    // Steps of 0.4 from -2.3 give -1.9, -1.5, -1.1, -0.7 and so on to 1.3. None lands on a
    // distance of exactly 1, so rounding cannot decide whether a step counts as touching.
    BoxCollider& box = Mover("box", {-2.3f, 0, 0});
    Listen(box.object());
    // Unit boxes overlap while their centres are less than 1 apart.
    std::vector<Journal> perStep;
    for (int step = 1; step <= 9; ++step) {
        box.transform().SetPosition({-2.3f + 0.4f * static_cast<float>(step), 0, 0});
        Steps(1);
        // Empty journals are kept as well, so that entry n belongs to step n + 1.
        perStep.push_back(Take());
    }
    const std::vector<Journal> expected = {
        {}, {}, {},
        {"pad: trigger enter box", "box: trigger enter pad"},   // x = -0.7
        {"pad: trigger stay box", "box: trigger stay pad"},     // -0.3
        {"pad: trigger stay box", "box: trigger stay pad"},     // 0.1
        {"pad: trigger stay box", "box: trigger stay pad"},     // 0.5
        {"pad: trigger stay box", "box: trigger stay pad"},     // 0.9
        {"pad: trigger exit box", "box: trigger exit pad"},     // 1.3
    };
    EXPECT_EQ(perStep, expected);
}

TEST_F(ContactEventsTest, ABallLandingOnTheFloorCollidesUntilItIsKickedAway)
{
    Listen(Floor().object());
    Rigidbody& ball = Body<SphereCollider>("ball", {0, 1.0f, 0});
    ContactLog& heard = Listen(ball.object());
    Journal landing;
    // The ball's bottom is 0.5 above the floor. After n steps it has fallen 9.81 * 0.02^2 *
    // n(n+1)/2, which is 0.47 for 15 and 0.53 for 16, so it lands in about the 16th; 30 is only a
    // bound against looping on. Stopping at the first events keeps later stays out of `landing`.
    for (int step = 0; step < 30 && landing.empty(); ++step) {
        Steps(1);
        landing = Take();
    }
    EXPECT_EQ(landing, (Journal{"floor: collision enter ball", "ball: collision enter floor"}));
    ASSERT_GE(heard.lastCollision.contactCount, 1u);
    // The ball sees the floor's surface facing it, and the floor coming up at it.
    ExpectNear(heard.lastCollision.contacts[0].normal, {0, 1, 0}, 1e-3f);
    EXPECT_GT(heard.lastCollision.relativeVelocity.y, 0.5f);
    // The body named is the other side's, and the floor has none.
    EXPECT_EQ(heard.lastCollision.rigidbody, nullptr);

    Steps(1);
    EXPECT_EQ(Take(), (Journal{"floor: collision stay ball", "ball: collision stay floor"}));
    ball.AddForce({0, 8, 0}, ForceMode::VelocityChange);
    Steps(5);
    // The steps before the ball is clear may still tell of a stay, so just the last entry is
    // checked. It is the ball's, as the floor joined first and is told first.
    const Journal kicked = Take();
    ASSERT_FALSE(kicked.empty());
    EXPECT_EQ(kicked.back(), "ball: collision exit floor");
}

TEST_F(ContactEventsTest, ASleepingPairTellsNoStayButStillTouches)
{
    Listen(Floor().object());
    Rigidbody& crate = Body("crate", {0, 0.5f, 0});
    Steps(150);
    ASSERT_TRUE(crate.IsSleeping());
    // Drops the enter and the stays told while the crate settled.
    Take();
    Steps(3);
    EXPECT_TRUE(Take().empty());
    crate.WakeUp();
    Steps(1);
    // A stay and not a second enter: the pair outlived the sleep. The crate has no listener, so
    // the floor's line stands alone.
    EXPECT_EQ(Take(), (Journal{"floor: collision stay crate"}));
}

TEST_F(ContactEventsTest, EventsComeInTheOrderTheCollidersJoinedTheWorld)
{
    BoxCollider& pad = Trigger("pad", {0, 0, 0});
    pad.SetSize({10, 1, 10});
    Listen(pad.object());
    for (const char* name : {"b", "a", "c"}) Mover(name, {0, 5, 0});
    Steps(1);
    EXPECT_TRUE(Take().empty());
    // Moved in the order c, a, b, having joined as b, a, c. The expected order thus matches
    // neither the moves nor the alphabet.
    for (const char* name : {"c", "a", "b"}) engine().FindObject(name)->transform().SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Journal{"pad: trigger enter b", "pad: trigger enter a", "pad: trigger enter c"}));
}

TEST_F(ContactEventsTest, AnObjectGoingAwayHearsNothingMoreCheckedAtEveryCall)
{
    struct Case {
        const char* name;
        std::function<void(Object&)> leave;
    };
    const Case cases[] = {
        {"destroyed", [](Object& coin) { coin.engine().Destroy(coin); }},
        {"deactivated", [](Object& coin) { coin.SetActive(false); }},
    };
    for (const Case& test : cases) {
        BoxCollider& coin = Trigger("coin", {0, 0, 0});
        const Handle<Object> coinHandle(coin.object());
        ContactLog& first = Listen(coin.object());
        // A second listener on the same coin, told after the first. It must stay silent once the
        // first has sent the coin away, which a check made once per event instead of per call
        // would miss.
        Listen(coin.object());
        int paid = 0;
        first.onTriggerEnter = [&](Collider&) {
            ++paid;
            test.leave(coin.object());
        };
        // A player of two colliders reaching the coin in one step.
        Object& player = engine().CreateObject("player");
        player.transform().SetPosition({0, 5, 0});
        player.AddComponent<Rigidbody>().SetKinematic(true);
        Add("left hand", {-0.2f, 5, 0}, &player);
        Add("right hand", {0.2f, 5, 0}, &player);
        // Lets a step pass with the player out of reach, so that both hands begin to touch in the
        // same later step.
        Steps(1);
        player.transform().SetPosition({0, 0, 0});
        Steps(1);
        EXPECT_EQ(paid, 1) << test.name;
        // One line stands for three calls held back: the second listener's for the left hand, and
        // both listeners' for the right.
        EXPECT_EQ(Take(), (Journal{"coin: trigger enter left hand"})) << test.name;
        engine().Destroy(player);
        // The destroyed coin is gone by now; the deactivated one is left to clear.
        if (Object* left = coinHandle.Get()) engine().Destroy(*left);
        Frames(1, 0.0f);
        // Whatever the clearing up told must not leak into the next case.
        Take();
    }
}

TEST_F(ContactEventsTest, AColliderLeavingTheWorldInsideATriggerSendsExit)
{
    struct Case {
        const char* name;
        std::function<void(BoxCollider&)> leave;
        Journal heard;
    };
    const Case cases[] = {
        {"deactivated", [](BoxCollider& box) { box.object().SetActive(false); }, {"pad: trigger exit box"}},
        {"destroyed", [](BoxCollider& box) { box.engine().Destroy(box.object()); }, {"pad: trigger exit box"}},
        // Only the collider goes: its object's listeners still hear.
        {"collider disabled", [](BoxCollider& box) { box.SetEnabled(false); },
         {"pad: trigger exit box", "box: trigger exit pad"}},
    };
    for (const Case& test : cases) {
        BoxCollider& pad = Trigger("pad", {0, 0, 0});
        Listen(pad.object());
        BoxCollider& box = Mover("box", {0, 0, 0});
        const Handle<Object> boxObject(box.object());
        Listen(box.object());
        // One step to enter and one to stay, so the pair is well established before the collider
        // leaves.
        Steps(2);
        Take();
        test.leave(box);
        // A frame of no time runs no physics step, so the exit has to come without one.
        Frames(1, 0.0f);  // a destroyed one leaves at the end of the frame
        EXPECT_EQ(Take(), test.heard) << test.name;
        Steps(2);
        // The exit is told once; later steps must not repeat it.
        EXPECT_TRUE(Take().empty()) << test.name;
        engine().Destroy(pad.object());
        if (Object* left = boxObject.Get()) engine().Destroy(*left);
        Frames(1, 0.0f);
    }
}

TEST_F(ContactEventsTest, TheBodysObjectHearsWhatItsChildCollidersMeet)
{
    Trigger("pad", {0, 0, 0});
    Object& cart = engine().CreateObject("cart");
    cart.transform().SetPosition({0, 5, 0});
    cart.AddComponent<Rigidbody>().SetKinematic(true);
    Listen(cart);
    Object& wheel = Add("wheel", {0, 5, 0}, &cart).object();
    Listen(wheel);
    cart.transform().SetPosition({0, 0, 0});
    Steps(1);
    // The wheel's own object hears first, then the object of the body that carries it.
    EXPECT_EQ(Take(), (Journal{"wheel: trigger enter pad", "cart: trigger enter pad"}));
}

TEST_F(ContactEventsTest, DisabledListenersAndPairsThatCannotMoveHearNothing)
{
    BoxCollider& pad = Trigger("pad", {0, 0, 0});
    // The box added below does enter this pad, so the silence comes from the listener being
    // disabled and not from a lack of contact.
    Listen(pad.object()).SetEnabled(false);
    // Two solids that nothing moves: a static box in a kinematic one.
    Listen(Add("wall", {5, 0, 0}).object());
    Listen(Mover("door", {5, 0, 0}).object());
    // A static trigger over a static box: neither can move.
    Listen(Trigger("zone", {10, 0, 0}).object());
    Listen(Add("rock", {10, 0, 0}).object());
    Mover("box", {0, 0, 0});
    Steps(3);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
