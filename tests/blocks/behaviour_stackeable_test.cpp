// Stacks: items placed a step apart under the root up to the limit, the newest taken
// first, the item identifier, and items destroyed by others leaving the stack.
#include "blocks/behaviour_stackeable.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

class StackeableTest : public EngineTest {
protected:
    StackeableTest()
    {
        carrier.transform().SetPosition({2, 1, 0});
        stack._id = "box";
        stack._stacklimit = 3;
        stack._offset = {0, 0.5f, 0};
        stack._stackTemplate = ObjectTemplate("Box", [](Object&) {});
        stack.OnAddStack.AddAuthored([this] { ++added; });
        stack.OnRemoveStack.AddAuthored([this] { ++removed; });
        stack.OnClearStack.AddAuthored([this] { ++cleared; });
    }
    Object& carrier = engine().CreateObject("Carrier");
    Behaviour_Stackeable& stack = carrier.AddComponent<Behaviour_Stackeable>();
    int added = 0;
    int removed = 0;
    int cleared = 0;
};

TEST_F(StackeableTest, ItemsStackAStepApartUpToTheLimitAndLeaveNewestFirst)
{
    for (int i = 0; i < 4; ++i) stack.AddStack();
    ASSERT_EQ(stack.Count(), 3);
    EXPECT_EQ(added, 3) << "the fourth does nothing";
    for (int i = 0; i < 3; ++i) {
        const Object* item = stack.stackList()[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ(item->Parent(), &carrier);
        ExpectNear(item->transform().Position(), {2, 1 + 0.5f * static_cast<float>(i), 0});
    }
    const Object* newest = stack.stackList().back().Get();
    stack.RemoveStack();
    EXPECT_TRUE(newest->IsPendingDestroy());
    stack.RemoveAllStacks();
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(cleared, 1);
}

TEST_F(StackeableTest, OnlyItsOwnItemCountsAndItemsDestroyedElsewhereLeave)
{
    Object& root = engine().CreateObject("Back", &carrier);
    root.transform().SetLocalPosition({0, 0, -1});
    stack._stackRoot = root;
    stack.TryAddStack("crate");
    EXPECT_EQ(stack.Count(), 0);
    stack.TryAddStack("box");
    stack.TryAddStack("box");
    ASSERT_EQ(stack.Count(), 2);
    EXPECT_EQ(stack.stackList().front()->Parent(), &root);
    ExpectNear(stack.stackList().front()->transform().Position(), {2, 1, -1});

    engine().Destroy(*stack.stackList().front().Get());
    Frames(1);
    EXPECT_EQ(stack.Count(), 1);
    stack.TryAddStack("box");
    // Placed by its index now.
    ExpectNear(stack.stackList().back()->transform().Position(), {2, 1.5f, -1});
    stack.TryRemoveStack("crate");
    EXPECT_EQ(stack.Count(), 2);
}

}  // namespace
}  // namespace Zorvikon::Testing
