// Scene loads: replacing content, survivors, deferred and asynchronous loads.
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Loads scenes by name, by index and asynchronously, and checks which objects live on and when the
// switch happens. The fixture registers two builder functions, each making one root object, and
// records the name of every loaded scene. Outside a frame a load takes effect at once; asked from
// a frame hook it waits for the end of that frame, and an asynchronous one needs two frames.
class Marker : public Component {};

class SceneTest : public EngineTest {
protected:
    // Registration order sets the indexes: "Menu" is 0 and "Game" is 1, which the load by index
    // relies on.
    SceneTest()
    {
        engine().scenes().Register("Menu", [](Engine& e) { e.CreateObject("MenuRoot").AddComponent<Marker>(); });
        engine().scenes().Register("Game", [](Engine& e) { e.CreateObject("GameRoot").AddComponent<Marker>(); });
        engine().scenes().sceneLoaded.Subscribe([this](const Scene& scene, LoadSceneMode) { loaded.push_back(scene.Name()); });
    }
    std::vector<std::string> loaded;
};

TEST_F(SceneTest, LoadingReplacesTheActiveSceneButKeepsSurvivors)
{
    engine().scenes().LoadScene("Menu");
    Object& keeper = engine().CreateObject("Keeper");
    keeper.SurviveSceneLoads();
    // The load destroys this object, so a handle is kept to ask about it afterwards.
    Handle<Object> menuRoot(engine().FindObject("MenuRoot"));
    ASSERT_TRUE(menuRoot);

    engine().scenes().LoadScene(1);
    EXPECT_FALSE(menuRoot.IsAlive());
    EXPECT_NE(engine().FindObject("GameRoot"), nullptr);
    EXPECT_NE(engine().FindObject("Keeper"), nullptr);
    EXPECT_EQ(engine().scenes().ActiveScene().Name(), "Game");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Game"}));
}

TEST_F(SceneTest, ALoadAskedDuringAFrameHappensAtItsEnd)
{
    engine().scenes().LoadScene("Menu");
    class Switcher : public Component {
    public:
        explicit Switcher(bool& stillMenu) : stillMenu_(stillMenu) {}

    protected:
        void OnFrame() override
        {
            // Replacing the scene here would destroy this component while its own hook is running;
            // the load is only noted, and the active scene is still "Menu" on the next line.
            engine().scenes().LoadScene("Game");
            stillMenu_ = engine().scenes().ActiveScene().Name() == "Menu";
        }

    private:
        // Refers to a local of the test, because the component itself is gone by the time the
        // result is read.
        bool& stillMenu_;
    };
    // Starts as false, so a true result also proves that the hook ran.
    bool stillMenu = false;
    Handle<Switcher> handle(engine().FindObject("MenuRoot")->AddComponent<Switcher>(stillMenu));
    Frames(1);
    EXPECT_TRUE(stillMenu);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(engine().scenes().ActiveScene().Name(), "Game");
}

TEST_F(SceneTest, AsyncLoadReportsNinetyPercentThenCompletesAFrameLater)
{
    engine().scenes().LoadScene("Menu");
    auto operation = engine().scenes().LoadSceneAsync("Game");
    ASSERT_TRUE(operation);
    Frames(1);
    // Progress stops at 0.9 while the old scene is still active; the rest comes with the switch in
    // the next frame.
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(engine().scenes().ActiveScene().Name(), "Menu");
    Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(engine().scenes().ActiveScene().Name(), "Game");
}

TEST_F(SceneTest, UnknownScenesAreLoggedAndNothingChanges)
{
    engine().scenes().LoadScene("Menu");
    EXPECT_FALSE(engine().scenes().LoadScene("Nowhere"));
    // Only indexes 0 and 1 are registered.
    EXPECT_FALSE(engine().scenes().LoadScene(9));
    EXPECT_EQ(engine().scenes().LoadSceneAsync("Nowhere"), nullptr);
    // One error for each of the three failed requests.
    EXPECT_EQ(log.CountOf(LogLevel::Error), 3u);
    EXPECT_EQ(engine().scenes().ActiveScene().Name(), "Menu");
}

TEST_F(SceneTest, TheBeforeFirstSceneHookRunsOnceBeforeTheFirstBuild)
{
    std::vector<std::string> order;
    Restart();
    engine().AddBeforeFirstSceneHook([&order] { order.push_back("hook"); });
    engine().scenes().Register("Menu", [&order](Engine&) { order.push_back("menu"); });
    engine().scenes().LoadScene("Menu");
    engine().scenes().LoadScene("Menu");
    // The builder runs on both loads, the hook only ahead of the first.
    EXPECT_EQ(order, (std::vector<std::string>{"hook", "menu", "menu"}));
}

}  // namespace
}  // namespace Zorvikon::Testing
