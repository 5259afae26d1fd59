// The destroy relay: disabling and destruction, in that order, with their actions.
#include <string>
#include <vector>

#include "blocks/behaviour_on_destroy.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using OnDestroyTest = EngineTest;

TEST_F(OnDestroyTest, DestructionRaisesDisabledThenDestroyedThenItsAction)
{
    Object& crate = engine().CreateObject("crate");
    auto& relay = crate.AddComponent<Behaviour_OnDestroy>();
    std::vector<std::string> heard;
    relay.OnDisabled.AddAuthored([&heard] { heard.push_back("disabled"); });
    relay.OnDisabledAction = [&heard] { heard.push_back("disabled action"); };
    relay.OnDestroyed.AddAuthored([&heard] { heard.push_back("destroyed"); });
    relay.OnDestroyedAction = [&heard] { heard.push_back("destroyed action"); };
    crate.SetActive(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"disabled", "disabled action"}));
    crate.SetActive(true);
    heard.clear();
    engine().Destroy(crate);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"disabled", "disabled action", "destroyed", "destroyed action"}));
}

}  // namespace
}  // namespace Zorvikon::Testing
