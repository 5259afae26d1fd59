// The order inside one physics step: the components' fixed-step calls, the world's step,
// the bodies' poses written back, the step's events, then routines waiting for the step.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "tests/engine/physics/physics_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Journal = std::vector<std::string>;

std::string Height(const Transform& transform)
{
    std::ostringstream text;
    text.precision(4);
    text << std::fixed << transform.Position().y;
    return text.str();
}

// Notes what it sees of its object's height at each point of the step.
class StepWatcher : public Component, public ContactListener {
public:
    explicit StepWatcher(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

    void OnCollisionEnter(const Collision&) override { journal_->push_back("enter at " + Height(transform())); }

protected:
    void OnFirstFrame() override { StartRoutine(AfterEachStep()); }
    void OnFixedStep() override { journal_->push_back("fixed at " + Height(transform())); }

private:
    Routine AfterEachStep()
    {
        for (;;) {
            co_await WaitFixedStep();
            journal_->push_back("routine at " + Height(transform()));
        }
    }

    std::shared_ptr<Journal> journal_;
};

using FixedStepOrderTest = PhysicsTest;

TEST_F(FixedStepOrderTest, CallsThenStepThenWriteBackThenEventsThenRoutines)
{
    Floor();
    // A ball of radius 0.5 whose bottom is 0.0196 above the floor: it lands in the third step.
    Rigidbody& ball = Body<SphereCollider>("ball", {0, 0.5196f, 0});
    auto journal = std::make_shared<Journal>();
    ball.object().AddComponent<StepWatcher>(journal);
    Frames(1, 0.0f);  // first-frame calls, no step
    Steps(3);
    ASSERT_EQ(journal->size(), 7u);
    const Journal expected = {
        "fixed at 0.5196", "routine at 0.5157",                     // fell 9.81 * 0.02^2
        "fixed at 0.5157", "routine at 0.5078",                     // and twice that
        "fixed at 0.5078", "enter at 0.5000", "routine at 0.5000",  // landed, written back first
    };
    EXPECT_EQ(*journal, expected);
}

}  // namespace
}  // namespace Zorvikon::Testing
