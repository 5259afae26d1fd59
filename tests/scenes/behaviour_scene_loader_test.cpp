// The scene loader: loads by build index after its delay, the loop that skips index 0, the
// restart, its hand-over to the scene manager, and loads the engine refuses.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "scenes/behaviour_scene_loader.h"
#include "scenes/scene_loop.h"
#include "tests/scenes/scene_flow_fixture.h"

namespace Zorvikon::Testing {
namespace {

class SceneLoaderTest : public SceneFlowTest {
protected:
    // The order fixes the build indexes: Boot is 0, One 1, Two 2 and Three 3. The loop
    // expectations below depend on it.
    SceneLoaderTest() { RegisterScenes({"Boot", "One", "Two", "Three"}); }

    // A loader in the active scene, created and enabled at once.
    Behaviour_SceneLoader& MakeLoader(float loadDelay = 0.0f)
    {
        Engine::BuildScope build(engine());
        auto& loader = engine().CreateObject("Loader").AddComponent<Behaviour_SceneLoader>();
        // Set while the build scope is still open, so the loader has its delay before it begins to
        // run.
        loader.loadDelay = loadDelay;
        return loader;
    }
    // Forgets the load it makes itself, so that a test's expectations count only what the loader
    // brings about.
    void Open(std::string_view scene)
    {
        engine().scenes().LoadScene(scene);
        loaded.clear();
    }
};

TEST_F(SceneLoaderTest, TheLoopTakesTheNextIndexAndComesBackToOneAfterTheLast)
{
    struct Case {
        const char* from;
        const char* to;
    };
    // Index 3 is the last and comes back to 1, 1 goes on to 2, and 0 also leads to 1, so Boot is
    // left by the loop but not entered by it.
    for (const Case& test : {Case{"Three", "One"}, Case{"One", "Two"}, Case{"Boot", "One"}}) {
        Open(test.from);
        Behaviour_SceneLoader& loader = MakeLoader(0.5f);
        // The highest build index, not the number of scenes: four scenes give 3.
        EXPECT_EQ(loader.maxSceneId, 3);
        loader.LoopContinueScene();
        Frames(24);  // 0.4 s
        EXPECT_TRUE(loaded.empty()) << "waits its delay";
        // Together with the 24 frames before, this makes 0.6 s, which is past the delay of 0.5 s.
        Frames(12);
        EXPECT_EQ(loaded, std::vector<std::string>{test.to}) << test.from;
    }
}

TEST_F(SceneLoaderTest, WithAManagerTheLoopFollowsItsSequencesAndIgnoresTheDelay)
{
    Manager_Scene& manager = MakeManager({Sequence("A", {"Two", "Three"})});
    // The manager gets its first frame before the loader asks anything of it.
    Frames(1);
    Open("Two");
    Behaviour_SceneLoader& loader = MakeLoader(5.0f);
    loader.LoopContinueScene();
    // Going by build index, Two would lead to Three as well, so the loaded scene alone proves
    // little. The manager's own index moving to 1 shows that its sequence was followed.
    EXPECT_EQ(manager.currentSceneIndex(), 1);
    Settle();
    EXPECT_EQ(loaded, std::vector<std::string>{"Three"});
}

TEST_F(SceneLoaderTest, TheDebugFormOfTheLoopLoadsAtOnce)
{
    Open("Three");
    ContinueSceneLoop(engine());
    Frames(2);
    EXPECT_EQ(loaded, std::vector<std::string>{"One"});
    // The current index comes first and the highest second. Even when the highest is 0 the answer
    // is 1, which a build of one scene cannot load.
    EXPECT_EQ(NextLoopSceneIndex(0, 0), 1);
    EXPECT_EQ(NextLoopSceneIndex(2, 5), 3);
}

TEST_F(SceneLoaderTest, RestartingReloadsTheActiveSceneByNameWithoutTheDelay)
{
    Open("Two");
    Behaviour_SceneLoader& loader = MakeLoader(2.0f);
    loader.RestartCurrentScene();
    // Already set when the call returns, although the loader has a delay of 2 s, so the restart
    // does not wait for it.
    ASSERT_TRUE(loader.asyncLoad());
    Frames(2);
    EXPECT_EQ(loaded, std::vector<std::string>{"Two"});
}

TEST_F(SceneLoaderTest, WithoutAManagerItsForwardersDoNothingAndSayNothing)
{
    Open("One");
    Behaviour_SceneLoader& loader = MakeLoader();
    // Drops whatever the set-up logged, so the empty log below speaks for the two forwarders
    // alone.
    log.Clear();
    loader.LoadSceneManagerCurrentScene();
    loader.CompleteCurrentSceneOnManager();
    Frames(4);
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneLoaderTest, TheForwardersReachTheManager)
{
    Manager_Scene& manager = MakeManager({Sequence("A", {"One", "Two"})});
    Frames(1);
    Behaviour_SceneLoader& loader = MakeLoader();
    loader.CompleteCurrentSceneOnManager();
    // Completing moves the manager on to Two without loading it. The load comes from the second
    // forwarder, which is why only one scene is recorded.
    EXPECT_EQ(manager.currentSceneIndex(), 1);
    loader.LoadSceneManagerCurrentScene();
    Frames(2);
    EXPECT_EQ(loaded, std::vector<std::string>{"Two"});
}

TEST_F(SceneLoaderTest, LoadingOnStartLoadsOnEveryEnable)
{
    Open("One");
    Handle<Behaviour_SceneLoader> loader;
    {
        Engine::BuildScope build(engine());
        auto& made = engine().CreateObject("Loader").AddComponent<Behaviour_SceneLoader>();
        made.loadOnStart = true;
        made.sceneId = 2;
        made.loadDelay = 0.25f;
        // Its own first load would otherwise take the loader away with the old scene, and there
        // would be nothing left to enable again.
        made.object().SurviveSceneLoads();
        loader = made;
    }
    // The delay of 0.25 s takes 15 of these 30 frames, and the rest leave room for the load.
    Frames(30);
    loader->SetEnabled(false);
    loader->SetEnabled(true);
    Frames(30);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Two", "Two"}));
}

TEST_F(SceneLoaderTest, LoadingOnStartThroughTheManagerWaitsTheDelay)
{
    MakeManager({Sequence("A", {"Three"})});
    Frames(1);
    Open("Boot");
    Behaviour_SceneLoader* loader = nullptr;
    {
        Engine::BuildScope build(engine());
        loader = &engine().CreateObject("Loader").AddComponent<Behaviour_SceneLoader>();
        loader->loadOnStart = true;
        // No scene index is set, so Three can only come from the manager's sequence. Unlike the
        // loop, this path keeps the loader's delay: nothing after 0.4 s, loaded by 0.6 s.
        loader->_useSceneManager = true;
        loader->loadDelay = 0.5f;
    }
    Frames(24);
    EXPECT_TRUE(loaded.empty());
    Frames(12);
    EXPECT_EQ(loaded, std::vector<std::string>{"Three"});
}

TEST_F(SceneLoaderTest, AnObjectDeactivatedDuringTheDelayLoadsNothing)
{
    Open("One");
    Behaviour_SceneLoader& loader = MakeLoader(0.5f);
    loader.LoadSceneNew(2);
    // Only 0.1 s of the 0.5 s delay has passed when the object is switched off, and the full
    // second that follows would be ample for the load.
    Frames(6);
    loader.object().SetActive(false);
    Frames(60);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(SceneLoaderTest, ALoadTheEngineRefusesEndsTheRoutine)
{
    struct Case {
        int id;
        bool oneSceneBuild;
    };
    // Index 7 lies past the two scenes and -1 before them. In the third case the loop asks for
    // index 1 of a build that has only index 0, and the id is used for the message alone.
    for (const Case& test : {Case{7, false}, Case{-1, false}, Case{0, true}}) {
        Restart();
        loaded.clear();
        if (test.oneSceneBuild)
            RegisterScenes({"Only"});
        else
            RegisterScenes({"Boot", "One"});
        engine().scenes().LoadScene(0);
        Behaviour_SceneLoader& loader = MakeLoader();
        log.Clear();
        if (test.oneSceneBuild)
            loader.LoopContinueScene();  // asks for index 1
        else
            loader.LoadSceneNew(test.id);
        Frames(3);
        EXPECT_EQ(log.CountOf(LogLevel::Error), 1u) << test.id;
        EXPECT_FALSE(loader.asyncLoad());
        // The routine must end on a refusal and not go on waiting for a load that never began.
        EXPECT_EQ(loader.RoutineCount(), 0u);
    }
}

}  // namespace
}  // namespace Zorvikon::Testing
