// The level number text: the manager's number, the next one when asked, and a warning on
// every refresh without a manager.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "scenes/view_fake_scene_progress.h"
#include "tests/scenes/scene_flow_fixture.h"

namespace Zorvikon::Testing {
namespace {

class FakeSceneProgressTest : public SceneFlowTest {
protected:
    View_FakeSceneProgress& MakeView(bool showNextLevel, bool update)
    {
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Level Text");
        text = object.AddComponent<Text>();
        // A starting text that the view would not produce lets a test tell an untouched text from
        // a written one.
        text->text = "authored";
        auto& view = object.AddComponent<View_FakeSceneProgress>();
        // The flags are set while the build scope is still open, so the view has them by the time
        // the scope closes.
        view._showNextLevel = showNextLevel;
        view._update = update;
        return view;
    }
    Handle<Text> text;
};

TEST_F(FakeSceneProgressTest, ShowsTheLevelNumberOrTheNextOne)
{
    for (bool next : {false, true}) {
        // Each pass needs its own engine, otherwise the manager and the completed scenes of the
        // first pass would still be there in the second.
        Restart();
        Manager_Scene& manager = MakeManager({Sequence("A", {"A1", "A2", "A3"})});
        Frames(1);
        manager.CompleteCurrentScene();
        // Two completions move the number from 1 to 3. With next set the text is "Level 4",
        // although the sequence has only three scenes: the next number is not capped at the
        // sequence's length.
        manager.CompleteCurrentScene();
        MakeView(next, false);
        Frames(1);
        EXPECT_EQ(text->text, next ? "Level 4" : "Level 3");
    }
}

TEST_F(FakeSceneProgressTest, RefreshingFollowsTheManagerEveryTenthOfASecond)
{
    Manager_Scene& manager = MakeManager({Sequence("A", {"A1", "A2"})});
    MakeView(false, true);
    Frames(1);
    EXPECT_EQ(text->text, "Level 1");
    manager.CompleteCurrentScene();
    Frames(7);
    EXPECT_EQ(text->text, "Level 2");
}

TEST_F(FakeSceneProgressTest, WithoutAManagerEveryRefreshWarnsAndTheTextStays)
{
    MakeView(false, true);
    engine().Tick(0.005f);  // the first frame's refresh
    engine().Tick(0.01f);   // the first repeat, at 0.01 s
    // The elapsed time after the three ticks is 0.005, 0.015 and 0.115 s, and each tick brings one
    // refresh, hence three warnings.
    engine().Tick(0.1f);    // and one every 0.1 s
    const std::string warning = "Manager_Scene not found by `Level Text, text update will not work...`";
    EXPECT_EQ(log.Count(LogLevel::Warning, warning), 3u);
    EXPECT_EQ(text->text, "authored");
}

TEST_F(FakeSceneProgressTest, ADisabledViewDoesNotWrite)
{
    Manager_Scene& manager = MakeManager({Sequence("A", {"A1", "A2"})});
    View_FakeSceneProgress& view = MakeView(false, true);
    Frames(1);
    view.SetEnabled(false);
    manager.CompleteCurrentScene();
    // Twelve frames are more than the seven that bring a refresh in the test above, so an
    // unchanged text means that the disabled view skipped it.
    Frames(12);
    EXPECT_EQ(text->text, "Level 1");
}

}  // namespace
}  // namespace Zorvikon::Testing
