// The queue action: places one unit apart behind the root in the order agents came,
// moving up when one leaves or dies, per engine run; a missing root fails.
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "agents/action_pick_queue_position.h"
#include "core/behaviour_id.h"
#include "core/game_manager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

// One agent with its own tree: the action and a blackboard.
struct Queuer {
    Object* self;
    Blackboard blackboard;
    Action_PickQueuePosition action;

    NodeStatus Tick()
    {
        TreeContext context{*self, blackboard};
        return action.Tick(context);
    }
    glm::vec3 Place() const { return blackboard.Get<glm::vec3>(Blackboard::kMoveToPosition).value_or(glm::vec3(-99.0f)); }
};

class PickQueuePositionTest : public EngineTest {
protected:
    PickQueuePositionTest() { BuildScene(); }

    void BuildScene()
    {
        engine().CreateObject("Game").AddComponent<GameManager>();
        root = &engine().CreateObject("Counter");
        root->transform().SetPosition({2, 0, 3});
        // Facing +x: the queue runs back along -x.
        root->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        root->AddComponent<Behaviour_ID>("till");
        Frames(1);
    }

    std::unique_ptr<Queuer> Join(const char* name)
    {
        auto queuer = std::make_unique<Queuer>();
        queuer->self = &engine().CreateObject(name);
        queuer->action.id = "till";
        return queuer;
    }

    Object* root = nullptr;
};

TEST_F(PickQueuePositionTest, AgentsStandOneUnitApartInTheOrderTheyCame)
{
    auto p = Join("P");
    auto q = Join("Q");
    auto r = Join("R");
    for (Queuer* queuer : {p.get(), q.get(), r.get()}) EXPECT_EQ(queuer->Tick(), NodeStatus::Success);
    ExpectNear(p->Place(), {2, 0, 3});
    ExpectNear(q->Place(), {1, 0, 3});
    ExpectNear(r->Place(), {0, 0, 3});
    ExpectNear(r->self->transform().Forward(), {1, 0, 0});
    EXPECT_EQ(p->action.queueRoot.Get(), root) << "found by its identifier";

    // Ticking again does not queue anyone twice.
    for (Queuer* queuer : {p.get(), q.get(), r.get()}) queuer->Tick();
    ExpectNear(r->Place(), {0, 0, 3});

    q->action.RemoveFromQueue();
    // R moves up when the one ahead leaves; Q ticking again is back in line, at the end.
    r->Tick();
    ExpectNear(r->Place(), {1, 0, 3});
    q->Tick();
    ExpectNear(q->Place(), {0, 0, 3});
    ExpectNear(p->Place(), {2, 0, 3});
}

TEST_F(PickQueuePositionTest, TheDeadLeaveTheQueueAndAnotherRunStartsItAfresh)
{
    auto p = Join("P");
    auto q = Join("Q");
    auto r = Join("R");
    for (Queuer* queuer : {p.get(), q.get(), r.get()}) queuer->Tick();
    engine().Destroy(*p->self);
    Frames(1);
    r->Tick();
    ExpectNear(r->Place(), {1, 0, 3});
    ASSERT_NE(r->action.list(), nullptr);
    EXPECT_EQ(r->action.list()->size(), 2u);

    // The next run (a new engine) keeps nothing of this one's queues.
    Restart();
    BuildScene();
    auto s = Join("S");
    s->Tick();
    ExpectNear(s->Place(), {2, 0, 3});
    EXPECT_EQ(Action_PickQueuePosition::queueTransforms(engine()).at("till")->size(), 1u);
}

TEST_F(PickQueuePositionTest, WithoutARootTheUpdateFailsAndWritesNothing)
{
    auto lost = Join("Lost");
    lost->action.id = "nowhere";
    EXPECT_EQ(lost->Tick(), NodeStatus::Failure);
    EXPECT_FALSE(lost->blackboard.Has(Blackboard::kMoveToPosition));

    // An authored root needs no identifier; one that was destroyed is no root.
    auto set = Join("Set");
    Object& door = engine().CreateObject("Door");
    set->action.queueRoot = door;
    set->action.id = "door";
    EXPECT_EQ(set->Tick(), NodeStatus::Success);
    ExpectNear(set->Place(), {0, 0, 0});
    engine().Destroy(door);
    Frames(1);
    set->blackboard.Clear();
    EXPECT_EQ(set->Tick(), NodeStatus::Failure);
    EXPECT_FALSE(set->blackboard.Has(Blackboard::kMoveToPosition));
}

}  // namespace
}  // namespace Zorvikon::Testing
