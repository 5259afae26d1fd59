// The load screen's slider: the progress of the running load across frames, its own
// removal when there is none, and a chosen loader followed instead of the manager.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "scenes/behaviour_scene_loader.h"
#include "scenes/view_manager_scene_slider_progress.h"
#include "tests/scenes/scene_flow_fixture.h"

namespace Zorvikon::Testing {
namespace {

class SliderProgressTest : public SceneFlowTest {
protected:
    // The base constructor has already run Begin, so the engine that receives these scenes is the
    // one on the kept settings.
    SliderProgressTest() { RegisterScenes({"A1", "A2"}); }

    // The slider's value as each frame draws it, while the slider lives.
    void RecordDrawnValues(const Handle<Slider>& slider)
    {
        // The handler keeps a reference to the caller's handle, so that handle must stay in scope
        // for as long as frames run. Once the slider is destroyed Get returns null and nothing
        // more is recorded.
        engine().AddPhaseHandler(FramePhase::Draw, [this, &slider] {
            if (const Slider* live = slider.Get()) drawn.push_back(live->Value());
        });
    }
    std::vector<float> drawn;

    // With the default empty handle the view follows the manager's load.
    static void BuildSlider(Object& root, Handle<Slider>& slider, Handle<Behaviour_SceneLoader> custom = {})
    {
        slider = root.AddComponent<Slider>();
        root.AddComponent<View_ManagerSceneSliderProgress>()._customSceneLoader = custom;
    }
};

TEST_F(SliderProgressTest, InTheLoadScreenItFollowsTheManagersLoad)
{
    Manager_Scene& manager = MakeManager({Sequence("A", {"A1"})});
    Handle<Slider> slider;
    // The handle is filled only when the template is built, which is why the values are recorded
    // after GoToCurrentScene.
    manager._loadScreenTemplate = ObjectTemplate("Load Screen", [&slider](Object& root) { BuildSlider(root, slider); });
    Frames(1);
    manager.GoToCurrentScene();
    RecordDrawnValues(slider);
    Frames(3);
    // Three frames give only two values, because the slider is already gone when the third is
    // drawn. The final 1.0 is therefore never seen on the slider, only on the load that the
    // manager still holds.
    EXPECT_EQ(drawn, (std::vector<float>{0.0f, 0.9f}));
    EXPECT_FALSE(slider.IsAlive()) << "gone with the scene it covered";
    EXPECT_EQ(manager.asyncLoad()->Progress(), 1.0f);
}

TEST_F(SliderProgressTest, WithoutARunningLoadItRemovesItsObject)
{
    struct Case {
        bool manager;
        bool finishedLoad;
    };
    // A finished load without a manager is not listed, since the load is started through the
    // manager.
    for (const Case& test : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        Restart();
        // Restart replaced the engine that the constructor registered its scenes with, so A1 has
        // to be registered again.
        RegisterScenes({"A1"});
        if (test.manager) {
            Manager_Scene& manager = MakeManager({Sequence("A", {"A1"})});
            Frames(1);
            if (test.finishedLoad) {
                manager.GoToCurrentScene();
                Frames(3);
            }
        }
        Handle<Object> screen;
        Handle<Slider> slider;
        {
            Engine::BuildScope build(engine());
            Object& root = engine().CreateObject("Slider");
            BuildSlider(root, slider);
            screen = root;
        }
        Frames(1);
        EXPECT_FALSE(screen.IsAlive()) << test.manager << test.finishedLoad;
    }
}

TEST_F(SliderProgressTest, AChosenLoaderIsFollowedOnceItLoads)
{
    Handle<Behaviour_SceneLoader> loader;
    Handle<Slider> slider;
    {
        Engine::BuildScope build(engine());
        Object& root = engine().CreateObject("Slider");
        // Without this the slider would go with the old scene, and the closing 1.0 could not be
        // recorded.
        root.SurviveSceneLoads();
        loader = root.AddComponent<Behaviour_SceneLoader>();
        BuildSlider(root, slider, loader);
        // A value that neither an idle nor a finished load would give shows whether the view wrote
        // to the slider.
        slider->SetValue(0.5f);
    }
    Frames(3);
    ASSERT_TRUE(slider.IsAlive());
    EXPECT_EQ(slider->Value(), 0.5f) << "no load yet: left as it is";
    loader->LoadSceneNew(1);
    RecordDrawnValues(slider);
    Frames(3);
    EXPECT_EQ(drawn, (std::vector<float>{0.5f, 0.9f, 1.0f})) << "the load starts after this frame's update";
}

}  // namespace
}  // namespace Zorvikon::Testing
