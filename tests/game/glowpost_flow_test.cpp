// The game's scene flow in one engine: the boot loads the tutorial once and the game after
// it, the tutorial's level-up leads to the game, level-ups move the level number on, and the
// menu is reached and left by button and key without losing progress or loading twice.
#include <algorithm>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "engine/input/key_input.h"
#include "engine/input/touch_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/followers.h"
#include "game/glowpost_flow.h"
#include "game/likes.h"
#include "game/panel_host.h"
#include "game/theme.h"
#include "progression/manager_ranking.h"
#include "visuals/color_data.h"
#include "visuals/view_print_screen_button.h"
#include "scenes/manager_scene.h"
#include "scenes/view_fake_scene_progress.h"
#include "tests/game/test_support.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using namespace Glowpost;

class GlowpostFlowTest : public EngineTest {
protected:
    GlowpostFlowTest() { Start(); }

    // A run of the game over the kept settings, from the boot scene.
    void Start()
    {
        Restart();  // the last run's store is closed before it is opened again
        Restart(kept.Open());
        loaded.clear();
        Screen::Of(engine()).SetSize(1080.0f, 1920.0f);
        RegisterGlowpostFlow(engine(), flow);
        engine().scenes().sceneLoaded.Subscribe([this](const Scene& scene, LoadSceneMode) { loaded.push_back(scene.Name()); });
        engine().scenes().LoadScene(kBootScene);
        loaded.clear();
    }
    std::string Active() { return engine().scenes().ActiveScene().Name(); }
    void Press(const Handle<Button>& button)
    {
        ASSERT_TRUE(button.IsAlive());
        const glm::vec2 at = button->GetComponent<RectTransform>()->ScreenRect().Center();
        TouchInput::Of(engine()).InjectDown(0, at);
        TouchInput::Of(engine()).InjectUp(0, at);
    }
    void Key(Zorvikon::Key key)
    {
        KeyInput::Of(engine()).InjectDown(key);
        KeyInput::Of(engine()).InjectUp(key);
    }
    // Enough for the boot's splash, a load, or a selfie and the load it leads to.
    void Wait() { Frames(60); }
    // Likes that fill the bar of the level being played: a level-up.
    void FinishTheLevel()
    {
        Manager_GLP_Likes* likes = flow.scene.likes.Get();
        ASSERT_NE(likes, nullptr);
        likes->AddLike(1000);
    }
    std::string LevelText() { return flow.level ? flow.level->GetComponent<Text>()->text : "(none)"; }

    KeptSettings kept;
    GlowpostFlow flow;
    std::vector<std::string> loaded;
};

TEST_F(GlowpostFlowTest, TheGameNamesItselfAndTheEngineDoesNot)
{
    EXPECT_EQ(engine().application().BundleIdentifier(), kBundleIdentifier);
    EXPECT_EQ(Engine().application().BundleIdentifier().find("glowpost"), std::string::npos);
}

TEST_F(GlowpostFlowTest, TheTutorialIsTheFirstLevelAndIsPlayedOnce)
{
    Frames(20);
    EXPECT_EQ(Active(), "Boot") << "the splash stays for its half second";
    Wait();
    ASSERT_EQ(Active(), "Tutorial");
    EXPECT_FALSE(flow.menuButton.IsAlive()) << "the tutorial keeps to the game";
    EXPECT_FALSE(flow.screen.panels->_row->ActiveSelf());
    FinishTheLevel();
    Wait();
    ASSERT_EQ(Active(), "Glowpost");
    EXPECT_EQ(flow.scene.followers->progressLevel(), 2);
    EXPECT_EQ(LevelText(), "Level 2");
    const int likes = flow.scene.likes->totalLikes();

    Start();
    Wait();
    EXPECT_EQ(loaded, (std::vector<std::string>{"Glowpost"}));
    EXPECT_EQ(flow.scene.likes->totalLikes(), likes);
    EXPECT_EQ(LevelText(), "Level 2");
}

TEST_F(GlowpostFlowTest, EveryLevelUpInTheGameMovesTheLevelNumberOn)
{
    Wait();
    FinishTheLevel();
    Wait();
    ASSERT_EQ(Active(), "Glowpost");
    for (int level = 3; level <= 5; ++level) {
        FinishTheLevel();
        Wait();  // the number turns with the bar, once the bar has shown the level full
        EXPECT_EQ(flow.scene.followers->progressLevel(), level);
        EXPECT_EQ(LevelText(), "Level " + std::to_string(level));
    }
    EXPECT_EQ(Active(), "Glowpost") << "a level-up does not reload the game";
    EXPECT_EQ(loaded, (std::vector<std::string>{"Tutorial", "Glowpost"}));
}

TEST_F(GlowpostFlowTest, TheMenuIsReachedAndLeftByButtonOrKeyKeepingTheProgress)
{
    Wait();
    FinishTheLevel();
    Wait();
    ASSERT_EQ(Active(), "Glowpost");
    // The day's reward shows on arrival (once a run); the player closes it first.
    while (!flow.screen.panels->ShownPopupTitle().empty()) flow.screen.panels->ClosePopup();
    const int likes = flow.scene.likes->totalLikes();
    const float coins = flow.scene.gameManager->coins;
    const float followers = flow.scene.assets.followers->Value();
    const int level = flow.scene.followers->progressLevel();
    struct Way {
        bool byKey;
    };
    for (const Way way : {Way{false}, Way{true}}) {
        loaded.clear();
        if (way.byKey)
            Key(Key::Escape);
        else
            Press(flow.menuButton);
        Wait();
        ASSERT_EQ(Active(), "Menu");
        if (way.byKey) {
            Key(Key::Enter);
            Frames(1);
            Key(Key::Space);  // a second press while the game loads changes nothing
        } else {
            Press(flow.playButton);
        }
        Wait();
        EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Glowpost"}));
        EXPECT_EQ(flow.scene.likes->totalLikes(), likes);
        EXPECT_EQ(flow.scene.gameManager->coins, coins);
        EXPECT_EQ(flow.scene.assets.followers->Value(), followers) << "the saved followers are loaded, not added again";
        EXPECT_EQ(flow.scene.followers->progressLevel(), level);
        EXPECT_EQ(LevelText(), "Level 2");
    }
}

TEST_F(GlowpostFlowTest, TheChosenThemeColoursEveryPlayedSceneAndTheGameHasTheRankingAndThemePanels)
{
    engine().settings().SetString(Behaviour_GLP_Theme::SAVE_KEY, "night");
    const Color night = engine().resources().Load<Data_ColorData>("Glowpost/Themes/Night")->GetColorData("background")->color();
    const auto background = [this] {
        return flow.screen.canvas->object().FindChild("Background")->GetComponent<Image>()->color;
    };
    Wait();
    ASSERT_EQ(Active(), "Tutorial");
    EXPECT_EQ(background(), night);
    EXPECT_FALSE(flow.ranking.ranking.IsAlive()) << "the tutorial keeps to the game";

    FinishTheLevel();
    Wait();
    ASSERT_EQ(Active(), "Glowpost");
    while (!flow.screen.panels->ShownPopupTitle().empty()) flow.screen.panels->ClosePopup();  // the day's reward
    EXPECT_EQ(background(), night);
    std::vector<std::string> rivals;
    for (const auto& entry : flow.ranking.ranking->ranking()) rivals.push_back(entry->competitorName());
    EXPECT_TRUE(flow.screen.panels->Open("Ranking"));
    EXPECT_TRUE(flow.screen.panels->Open("Theme"));
    // The camera keeps clear of what the rewards put beside the level bar.
    const Object* box = flow.screen.canvas->object().FindChild("Mystery Box");
    ASSERT_NE(box, nullptr);
    const Rect boxRect = box->GetComponent<RectTransform>()->ScreenRect();
    const Rect camera = flow.screen.screenshot->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_TRUE(camera.Max().x <= boxRect.x || boxRect.Max().x <= camera.x || camera.Max().y <= boxRect.y ||
                boxRect.Max().y <= camera.y);

    // Through the menu and back: a new game scene with the same rivals.
    flow.screen.panels->Close();
    Key(Zorvikon::Key::Escape);
    Wait();
    ASSERT_EQ(Active(), "Menu");
    Press(flow.playButton);
    Wait();
    ASSERT_EQ(Active(), "Glowpost");
    std::vector<std::string> again;
    for (const auto& entry : flow.ranking.ranking->ranking()) again.push_back(entry->competitorName());
    std::sort(rivals.begin(), rivals.end());
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, rivals);
}

}  // namespace
}  // namespace Zorvikon::Testing
