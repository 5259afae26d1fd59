// The game screen on the game scene: what it shows after the first frame, where it lays its
// parts out on portrait phones, which part catches fingers, and a selfie and an upgrade
// played through it.
#include "game/glowpost_screen.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/input/key_input.h"
#include "engine/number_text.h"
#include "engine/input/touch_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/followers.h"
#include "game/glowpost_scene.h"
#include "game/likes.h"
#include "game/panel_host.h"
#include "game/view_level_up_banner.h"
#include "progression/view_gem_coin_score_text.h"
#include "game/upgrade_order.h"
#include "game/view_celebration.h"
#include "game/view_followers.h"
#include "game/view_like_effect.h"
#include "game/view_like_progress.h"
#include "game/view_marker.h"
#include "game/view_level_bar.h"
#include "game/view_total_likes.h"
#include "game/view_upgrade_item.h"
#include "game/view_upgrade_max.h"
#include "store/data_store_item.h"
#include "tests/game/test_support.h"
#include "visuals/view_print_screen_button.h"
#include "visuals/view_safe_area.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

// Builds the game screen on top of the game scene, feeds it touches and keys, and reads back what
// a player would see: texts, sprites, rectangles, scales and active objects. Saved values are set
// before Build, and a first frame lets scene and screen show them. A press is aimed at the centre
// of a part's current rectangle and takes effect in the frames run after it. Coarse frames step
// through whole selfies, while tests of short animations pass a finer frame time of their own.
constexpr float kFrame = 0.25f;  // the one-second selfie takes four frames

// Uses the scene's default setup, so the numbers expected below, such as a goal of 100 and a first
// look worth one like, are the game's own and change with its tuning.
class GlowpostScreenTest : public Testing::EngineTest {
protected:
    void Build()
    {
        // The screen is built from the finished scene and refers to its parts, so the order is
        // fixed and both are renewed together after a Restart.
        scene = BuildGlowpostScene(engine());
        screen = BuildGlowpostScreen(engine(), scene);
    }

    // The entity behind a handle the screen returned; the test stops if it is gone.
    template <class T>
    static T& Live(const Handle<T>& handle)
    {
        T* entity = handle.Get();
        // An exception is used because the ASSERT macros need a function that returns void.
        // GoogleTest reports it as a failure of this test and goes on with the next.
        if (!entity) throw std::runtime_error("a part of the screen is missing");
        return *entity;
    }

    // The object must have a RectTransform. The rectangle is in screen units with y growing
    // upwards, so Max().y is the top edge.
    static Rect RectOf(const Object& object) { return object.GetComponent<RectTransform>()->ScreenRect(); }
    static Rect RectOf(const Component& component) { return RectOf(component.object()); }

    const Text& TextOf(const Component& view) const { return *view.GetComponent<Text>(); }

    void Tap(glm::vec2 position)
    {
        TouchInput::Of(engine()).InjectDown(0, position);
        TouchInput::Of(engine()).InjectUp(0, position);
    }

    // Returns the texts of the direct children with that name, in child order. Hidden children are
    // included, so a test that cares about visibility has to use ShownChildren as well.
    std::vector<std::string> Children(const Object& parent, const std::string& name) const
    {
        std::vector<std::string> texts;
        for (Object* child : parent.Children())
            if (child->Name() == name)
                if (const Text* text = child->GetComponent<Text>()) texts.push_back(text->text);
        return texts;
    }

    static std::size_t ShownChildren(const Object& parent)
    {
        const auto& children = parent.Children();
        // Looks at each child's own flag and not at its parents, so children of a hidden parent
        // still count as shown.
        return static_cast<std::size_t>(std::count_if(children.begin(), children.end(), [](const Object* child) { return child->ActiveSelf(); }));
    }

    std::size_t ChildCount(const Object& parent, const std::string& name) const
    {
        std::size_t count = 0;
        for (Object* child : parent.Children()) count += child->Name() == name ? 1 : 0;
        return count;
    }

    GlowpostScene scene;
    GlowpostScreen screen;
};

TEST_F(GlowpostScreenTest, AfterTheFirstFrameItShowsTheLoadedGame)
{
    // Stored before Build, so the texts below prove that the loaded values reach the views without
    // any change event from play.
    engine().settings().SetFloat("NumberOfFollowers", 1234.5f);
    engine().settings().SetInt("GLP_Likes", 20);
    Build();
    Frames(1, kFrame);

    EXPECT_EQ(TextOf(Live(screen.followers)).text, "1234.5");
    EXPECT_EQ(TextOf(Live(screen.likes)).text, "20");
    std::vector<std::string> marks;
    for (const auto& marker : screen.markers) marks.push_back(TextOf(Live(marker)).text);
    // Start, middle and end of the level 1 goal of 100.
    EXPECT_EQ(marks, (std::vector<std::string>{"0", "50", "100"}));

    const View_GLP_UpgradeItem& upgrade = Live(screen.upgradeItem);
    ASSERT_TRUE(upgrade.currentShowingItem());
    EXPECT_EQ(upgrade.currentShowingItem()->id, "look_1");
    EXPECT_EQ(upgrade._name->text, "Ring Light");
    EXPECT_EQ(upgrade._quantity->text, "2");
    EXPECT_EQ(upgrade._price->text, DisplayNumber(upgrade.currentShowingItem()->price));
    EXPECT_EQ(upgrade._icon->sprite, "look_1");
    // A new game has no coins, so the offer is displayed but cannot be bought.
    EXPECT_FALSE(screen.upgradeButton->Interactable());

    // The looks are pictures in the character area; the first one shows, in the first pose.
    const std::string firstPose = scene.animator->StateName();
    ASSERT_FALSE(firstPose.empty());
    for (const Handle<Object>& look : scene.lookObjects) {
        ASSERT_TRUE(look->GetComponent<Image>());
        if (look->ActiveInHierarchy()) {
            // The sprite's name joins look and pose, for example "look_0_" followed by the
            // animator's state. It is checked for the active look only.
            EXPECT_EQ(look->GetComponent<Image>()->sprite, look->Name() + "_" + firstPose);
        }
        EXPECT_TRUE(look->IsDescendantOf(Live(screen.characterArea)));
    }
    EXPECT_TRUE(scene.lookObjects.front()->ActiveInHierarchy());
}

TEST_F(GlowpostScreenTest, ThePartsFitEveryScreenWithoutOverlapping)
{
    // Phones of two shapes, a small one, the default window, a square-ish and a landscape one.
    for (glm::vec2 size : {glm::vec2(1080.0f, 1920.0f), glm::vec2(1080.0f, 2400.0f), glm::vec2(720.0f, 1280.0f),
                           glm::vec2(450.0f, 800.0f), glm::vec2(700.0f, 800.0f), glm::vec2(1280.0f, 720.0f)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        // Every size gets a fresh engine, and the size is set before Build, so no layout is left
        // over from the previous round.
        Restart();
        Screen::Of(engine()).SetSize(size.x, size.y);
        Build();
        Frames(1, kFrame);

        // The checks below use fixed positions in this list: 0 to 2 are the counters, 3 the
        // readout, 4 the bar, 5 the character, 6 the cooldown, 7 the round buttons and 8 the
        // upgrade card. A new part has to go in without shifting them, or the indices must change
        // too.
        const Rect parts[] = {RectOf(*screen.followers->object().Parent()),
                              RectOf(*screen.likes->object().Parent()),
                              RectOf(*screen.coins->object().Parent()),
                              RectOf(*screen.levelBar->_readout.Get()),
                              RectOf(Live(screen.levelBar)), RectOf(Live(screen.characterArea)),
                              RectOf(*screen.cooldown->object().Parent()),
                              RectOf(*screen.panels->_row.Get()),
                              RectOf(Live(screen.upgradeButton))};
        // The column keeps a portrait shape, centred; everything is inside it.
        const Rect column = screen.canvas->ScreenArea();
        // On the 1280 x 720 screen this limits the column to 720 * 9 / 16 = 405 units, centred at
        // x = 640. The half unit allows for rounding.
        EXPECT_LE(column.width, column.height * 9.0f / 16.0f + 0.5f);
        EXPECT_NEAR(column.Center().x, size.x / 2.0f, 0.5f);
        const auto inside = [&column](const Rect& part) {
            return column.Contains(part.Min()) && column.Contains(part.Max());
        };
        const auto apart = [](const Rect& a, const Rect& b) {
            // Two rectangles are apart when one ends before the other begins on at least one axis.
            // Touching edges are allowed.
            return a.Max().x <= b.x || b.Max().x <= a.x || a.Max().y <= b.y || b.Max().y <= a.y;
        };
        for (const Rect& part : parts) {
            EXPECT_TRUE(inside(part));
            for (const Rect& other : parts) {
                // Compares addresses, so a part is not tested against itself, yet two parts with
                // equal rectangles would still be reported.
                if (&part != &other) {
                    EXPECT_TRUE(apart(part, other));
                }
            }
        }
        // The camera button at the right edge, clear of all of them.
        const Rect camera = RectOf(Live(screen.screenshot));
        EXPECT_TRUE(inside(camera));
        for (const Rect& part : parts) EXPECT_TRUE(apart(camera, part));
        // The marker labels hang under the bar, above the character.
        for (const auto& marker : screen.markers) {
            const Rect label = RectOf(Live(marker));
            EXPECT_TRUE(inside(label));
            EXPECT_GE(parts[4].y, label.Max().y);
            EXPECT_GT(label.y, parts[5].Max().y);
        }
        // Top to bottom: counters, readout, bar, character, cooldown, round buttons, card.
        for (std::size_t i = 3; i + 1 < std::size(parts); ++i) EXPECT_GT(parts[i].y, parts[i + 1].Max().y) << i;
        EXPECT_GT(parts[0].y, parts[3].Max().y);
    }
}

TEST_F(GlowpostScreenTest, TheTopBarStaysInsideTheSafeArea)
{
    // The safe area is given as x, y, width and height from the bottom left, so {30, 60, 1020,
    // 2250} ends at 1050 to the right and at 2310 at the top.
    struct Case {
        const char* what;
        glm::vec2 size;
        Rect safeArea;
    };
    for (const Case& test : {Case{"notch", {1080, 1920}, {0, 0, 1080, 1800}},
                             Case{"notch and rounded corners", {1080, 2400}, {30, 60, 1020, 2250}},
                             Case{"landscape, notch beside the column", {1280, 720}, {80, 0, 1120, 690}}}) {
        SCOPED_TRACE(test.what);
        Restart();
        Screen::Of(engine()).SetSize(test.size.x, test.size.y);
        Build();
        Frames(1, kFrame);
        const auto topParts = [&] {
            return std::vector<Rect>{RectOf(*screen.followers->object().Parent()), RectOf(*screen.coins->object().Parent()),
                                     RectOf(Live(screen.levelBar)), RectOf(Live(screen.screenshot))};
        };
        // Measured before a safe area is reported, to give the positions that the shift is
        // compared with.
        const std::vector<Rect> before = topParts();
        const Rect character = RectOf(Live(screen.characterArea));

        Screen::Of(engine()).SetSafeArea(test.safeArea);  // as a phone reports it
        Frames(1, kFrame);
        const std::vector<Rect> after = topParts();
        // How far the safe area cuts into the column from above. With a column that reaches the
        // top of the screen this is 1920 - 1800 = 120 in the first case and 2400 - 2310 = 90 in
        // the second. Both heights are capped at the column's top, so a notch above the column
        // would give 0.
        const float inset = std::min(test.size.y, screen.canvas->ScreenArea().Max().y) -
                            std::min(test.safeArea.Max().y, screen.canvas->ScreenArea().Max().y);
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_LE(after[i].Max().y, test.safeArea.Max().y + 0.01f) << i;
            // The larger of the two left edges counts. In landscape the column starts near 437,
            // well to the right of the safe area's 80, so a notch beside it must not push the bar
            // sideways.
            EXPECT_GE(after[i].x, std::max(test.safeArea.x, screen.canvas->ScreenArea().x) - 0.01f) << i;
            // Every top part moves down by the same distance, which keeps their spacing.
            EXPECT_NEAR(before[i].y - after[i].y, inset, 0.01f) << i;
        }
        EXPECT_EQ(RectOf(Live(screen.characterArea)), character);  // the rest stays where it was
        EXPECT_TRUE(screen.topBar->GetComponent<View_SafeArea>());
    }
}

TEST_F(GlowpostScreenTest, OnlyTheUpgradeButtonCatchesFingers)
{
    Build();
    Frames(1, kFrame);
    Graphic* onButton = Ui::HitTest(engine(), RectOf(Live(screen.upgradeButton)).Center());
    ASSERT_TRUE(onButton);
    // The hit may be the button's own graphic or one nested in it; both lead to the same press.
    EXPECT_TRUE(onButton->object().IsDescendantOf(screen.upgradeButton->object()) ||
                &onButton->object() == &screen.upgradeButton->object());
    for (const Rect& elsewhere : {RectOf(Live(screen.characterArea)), RectOf(Live(screen.levelBar)), RectOf(Live(screen.followers)),
                                  RectOf(Live(screen.markers.front())), RectOf(screen.cooldown->object())})
        EXPECT_EQ(Ui::HitTest(engine(), elsewhere.Center()), nullptr);
}

TEST_F(GlowpostScreenTest, ATapOnTheCharacterTakesASelfieThatTheScreenShows)
{
    Build();
    Frames(1, kFrame);
    Tap(RectOf(Live(screen.characterArea)).Center());
    Frames(1, kFrame);
    // At the tap and at the end of the tap's frame.
    EXPECT_EQ(screen.cooldown->timerImage()->FillAmount(), 0.5f);
    Frames(3, kFrame);  // the like arrives at the end of the fourth frame

    EXPECT_EQ(TextOf(Live(screen.likes)).text, "1");
    EXPECT_EQ(screen.cooldown->timerImage()->FillAmount(), 0.0f);  // emptied when it finished
    const Object& effect = screen.likeEffect->object();
    const Object& hearts = screen.likeHearts->object();
    EXPECT_EQ(Children(effect, "Like Text"), std::vector<std::string>{"+1"});
    EXPECT_EQ(ChildCount(hearts, "Heart"), 1u);  // one like per selfie: one heart
    // The texts draw after every heart, so no heart hides a "+N".
    const auto& order = screen.characterArea->Children();
    // Siblings later in the list are drawn on top, so the texts' object has to follow the hearts'
    // object.
    EXPECT_GT(std::find(order.begin(), order.end(), &effect), std::find(order.begin(), order.end(), &hearts));

    // Two seconds, long enough for the effects to end and for the next tap to find no selfie
    // running.
    Frames(8, kFrame);  // the floating effects are over: kept, hidden, for the next selfie
    EXPECT_EQ(ShownChildren(effect), 0u);
    EXPECT_EQ(ShownChildren(hearts), 0u);
    // The child count stays at 1 while the shown count drops to 0, which tells a hidden object
    // kept for reuse from a destroyed one.
    EXPECT_EQ(effect.Children().size(), 1u);
    EXPECT_EQ(hearts.Children().size(), 1u);

    Tap(RectOf(Live(screen.characterArea)).Center());
    Frames(5, kFrame);  // the next selfie brings them back, not new copies
    EXPECT_EQ(Children(effect, "Like Text"), std::vector<std::string>{"+1"});
    EXPECT_EQ(ShownChildren(effect), 1u);
    EXPECT_EQ(ShownChildren(hearts), 1u);
    EXPECT_EQ(effect.Children().size(), 1u);
    EXPECT_EQ(hearts.Children().size(), 1u);
}

TEST_F(GlowpostScreenTest, PressingTheAffordableUpgradeChangesTheLookAndOffersTheNext)
{
    engine().settings().SetFloat("coins", 100.0f);
    Build();
    Frames(1, kFrame);
    ASSERT_TRUE(screen.upgradeButton->Interactable());
    // Read before the press, because the card moves on to the next upgrade as soon as this one is
    // bought.
    const float price = screen.upgradeItem->currentShowingItem()->price;

    Tap(RectOf(Live(screen.upgradeButton)).Center());
    Frames(1, kFrame);

    EXPECT_EQ(scene.gameManager->coins, 100.0f - price);
    EXPECT_EQ(scene.likes->likesOfItem(), 2);
    EXPECT_FALSE(scene.lookObjects[0]->ActiveSelf());
    EXPECT_TRUE(scene.lookObjects[1]->ActiveInHierarchy());
    EXPECT_EQ(screen.upgradeItem->currentShowingItem()->id, "look_2");
    // What is left of the 100 coins does not cover look_2, so the button locks again.
    EXPECT_FALSE(screen.upgradeButton->Interactable());
    EXPECT_EQ(scene.likes->totalLikes(), 0);  // the press took no selfie
}

TEST_F(GlowpostScreenTest, ALevelUpIsAnnouncedByABannerWithWhatItBrought)
{
    // One like short of the goal, so a single selfie completes level 1 and pays out 99 + 1 = 100
    // coins.
    engine().settings().SetInt("GLP_Likes_Progress", 99);
    Build();
    Frames(1, kFrame);
    EXPECT_EQ(screen.panels->ShownPopupTitle(), "");

    Tap(RectOf(Live(screen.characterArea)).Center());
    // Four frames until the like arrives and one more for the banner.
    Frames(5, kFrame);
    ASSERT_EQ(scene.followers->progressLevel(), 2);
    EXPECT_EQ(screen.panels->ShownPopupTitle(), "Level 2!");
    const Object* banner = nullptr;
    // The popup's object carries its title as its name, which is how it is found among the
    // children of the panel layer.
    for (Object* shown : screen.panels->_layer->Children())
        if (shown->Name() == "Level 2!") banner = shown;
    ASSERT_TRUE(banner);
    std::vector<std::string> texts;
    for (const Text* text : banner->GetComponentsInChildren<Text>()) texts.push_back(text->text);
    // The texts are searched as a whole, so the banner may hold others, such as its title, in any
    // order.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "+100 followers  \u00b7  +100 coins"), texts.end());
    EXPECT_FALSE(screen.panels->Blocking()) << "the player keeps tapping";
}

TEST_F(GlowpostScreenTest, SpaceTakesASelfieUnlessAPanelIsOpen)
{
    Build();
    screen.panels->AddPanel({"Settings", "", {}});
    Frames(1, kFrame);
    screen.panels->Open("Settings");
    KeyInput::Of(engine()).InjectDown(Key::Space);
    KeyInput::Of(engine()).InjectUp(Key::Space);
    // Six frames are longer than one selfie, so a like that the open panel failed to hold back
    // would have arrived by now.
    Frames(6, kFrame);
    EXPECT_EQ(scene.likes->totalLikes(), 0);

    KeyInput::Of(engine()).InjectDown(Key::Escape);  // closes the panel
    // Both keys go down ahead of the same frame, Escape first. The like expected below requires
    // the panel to be closed by the time the space is handled.
    KeyInput::Of(engine()).InjectDown(Key::Space);
    Frames(6, kFrame);
    EXPECT_EQ(screen.panels->OpenPanelName(), "");
    EXPECT_EQ(scene.likes->totalLikes(), 1);
}

TEST_F(GlowpostScreenTest, AtALevelUpTheBarFillsOnTheOldScaleThenTurnsToTheNewLevel)
{
    engine().settings().SetInt("GLP_Likes_Progress", 60);
    Build();
    Frames(2, kFrame);
    const auto markers = [this] {
        std::vector<std::string> marks;
        for (const auto& marker : screen.markers) marks.push_back(TextOf(Live(marker)).text);
        return marks;
    };
    // These references stay in use through the whole animation, so the views must update their
    // text and slider in place instead of replacing them.
    const Text& readout = *Live(screen.levelBar)._readout.Get();
    const Slider& bar = *screen.levelBar->slider();
    EXPECT_EQ(readout.text, "Lv 1  \u00b7  60/100");
    EXPECT_FLOAT_EQ(bar.Value(), 0.6f);

    // Likes are added directly, without a selfie, so the timing below is that of the bar alone.
    scene.likes->AddLike(39);  // 99 of 100
    // 0.8 seconds let the bar's move from 60 to 99 settle, so that the level-up starts from a
    // resting bar.
    Frames(8, 0.1f);
    EXPECT_EQ(readout.text, "Lv 1  \u00b7  99/100");
    scene.likes->AddLike(1);  // the level is complete: level 2, goal 200
    // The level changes within AddLike, before any frame. The bar, readout and markers lag behind
    // on purpose, which is what the next checks follow.
    ASSERT_EQ(scene.followers->progressLevel(), 2);
    Frames(5, 0.1f);          // the delay and the fill to the end
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
    EXPECT_EQ(readout.text, "Lv 1  \u00b7  100/100");
    EXPECT_EQ(markers(), (std::vector<std::string>{"0", "50", "100"})) << "still the old scale";

    Frames(4, 0.1f);  // held full, then the new level from 0
    EXPECT_EQ(readout.text, "Lv 2  \u00b7  0/200");
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f);
    // The middle marker is half of the new goal, 200 / 2 = 100.
    EXPECT_EQ(markers(), (std::vector<std::string>{"0", "100", "200"}));
}

TEST_F(GlowpostScreenTest, TheCardReadsTheLikesNowAndAfterTheUpgradeAndABuyIsCelebrated)
{
    engine().settings().SetFloat("coins", 100.0f);
    Build();
    Frames(1, kFrame);
    const Object& offer = screen.upgradeButton->object();
    // Looks at direct children and returns the text of the first with that name. The "(none)"
    // result makes a missing label fail as a readable mismatch.
    const auto textOf = [](const Object& parent, const char* name) {
        for (Object* child : parent.Children())
            if (child->Name() == name) return child->GetComponent<Text>()->text;
        return std::string("(none)");
    };
    EXPECT_EQ(textOf(offer, "Gain"), "1 \u2192");
    // The gain goes from the likes of the look in use to those of the offered one: 1 to 2 now, and
    // 2 to 4 once look_1 is worn.
    EXPECT_EQ(textOf(offer, "Likes"), "2");

    Tap(RectOf(Live(screen.upgradeButton)).Center());
    Frames(1, kFrame);
    EXPECT_EQ(textOf(offer, "Gain"), "2 \u2192");
    EXPECT_EQ(textOf(offer, "Likes"), "4");
    // The character and the card pop, and sparkles fly.
    EXPECT_GT(screen.characterArea->transform().LocalScale().x, 1.0f);
    EXPECT_GT(screen.upgradeButton->object().Parent()->transform().LocalScale().x, 1.0f);
    EXPECT_EQ(screen.celebration->object().Children().size(), 14u);
    Frames(8, kFrame);
    EXPECT_EQ(screen.characterArea->transform().LocalScale().x, 1.0f);
}

TEST_F(GlowpostScreenTest, APressBeforeTheCoinsCoverThePriceShakesTheChipAndSaysWhatIsMissing)
{
    engine().settings().SetFloat("coins", 20.0f);
    Build();
    Frames(1, kFrame);
    const float price = screen.upgradeItem->currentShowingItem()->price;
    ASSERT_GT(price, 20.0f);
    const Object& chip = screen.upgradeButton->TargetGraphic()->object();  // the Buy chip
    // The resting position, taken before the press, so the shake can be recognised and its return
    // checked for equality.
    const glm::vec2 home = chip.GetComponent<RectTransform>()->anchoredPosition;

    Tap(RectOf(Live(screen.upgradeButton)).Center());
    // A tenth of a second falls inside the shake. With quarter-second frames it could be over
    // before the first look at it.
    Frames(2, 0.05f);
    EXPECT_EQ(scene.gameManager->coins, 20.0f) << "nothing bought";
    EXPECT_EQ(scene.likes->totalLikes(), 0) << "and no selfie taken";
    EXPECT_NE(chip.GetComponent<RectTransform>()->anchoredPosition, home);
    // The message names the difference and not the price: a price of 50, for example, would read
    // "30 more coins needed".
    EXPECT_EQ(Children(chip, "Missing Coins"),
              std::vector<std::string>{DisplayNumber(price - 20.0f) + " more coins needed"});
    Frames(20, 0.05f);
    EXPECT_EQ(chip.GetComponent<RectTransform>()->anchoredPosition, home) << "back in place";

    // Once affordable, a press buys and nothing shakes.
    scene.gameManager->AddCoins(price);
    Tap(RectOf(Live(screen.upgradeButton)).Center());
    Frames(2, 0.05f);
    EXPECT_EQ(scene.upgradeOrder->currentUpgradeIndex(), 1);
    // Looked at after the same tenth of a second in which the refused press had moved the chip, so
    // a shake would be seen here.
    EXPECT_EQ(chip.GetComponent<RectTransform>()->anchoredPosition, home);
}

TEST_F(GlowpostScreenTest, AtTheEndOfTheChainTheCardShowsTheLastLookAndMax)
{
    Testing::KeptSettings kept;
    Restart(kept.Open());
    engine().settings().SetFloat("coins", 1.0e7f);
    Build();
    Frames(1, kFrame);
    const Object& maxed = *screen.upgradeMax->_maxed.Get();
    EXPECT_FALSE(maxed.ActiveInHierarchy());
    const std::size_t chain = scene.upgradeOrder->Upgrades().size();
    // Starts at 1 because the first upgrade is in use from the beginning: a chain of eight takes
    // seven presses.
    for (std::size_t step = 1; step < chain; ++step) {
        Tap(RectOf(Live(screen.upgradeButton)).Center());
        // Each press needs its own frame, so that the purchase is made and the card offers the
        // next upgrade before the button is pressed again.
        Frames(1, kFrame);
    }
    ASSERT_EQ(static_cast<std::size_t>(scene.upgradeOrder->currentUpgradeIndex()) + 1, chain);
    EXPECT_FALSE(screen.upgradeButton->object().ActiveInHierarchy()) << "no offer past the end";
    EXPECT_TRUE(maxed.ActiveInHierarchy());
    const Store::Data_StoreItem& last = *scene.upgradeOrder->Upgrades().back();
    EXPECT_EQ(screen.upgradeMax->_name->text, last.exhibitionName);
    EXPECT_EQ(screen.upgradeMax->_icon->sprite, last.sprite);
    EXPECT_EQ(screen.upgradeMax->_quantity->text, DisplayNumber(scene.likes->GetLikeAmountFromItem(last.id)));

    // And so it opens next time.
    Frames(1, kFrame);
    Restart(kept.Open());
    Build();
    Frames(2, kFrame);
    // Read through the new screen. The maxed and last references above point into the engine that
    // Restart replaced and must not be used from here on.
    EXPECT_TRUE(screen.upgradeMax->_maxed->ActiveInHierarchy());
    EXPECT_FALSE(screen.upgradeButton->object().ActiveInHierarchy());
    Restart();  // closes the kept file before it is removed
}

TEST_F(GlowpostScreenTest, EveryTapIsAnsweredAtOnceAndOneSelfieRunsAtATime)
{
    Build();
    Frames(1, kFrame);
    Object& character = Live(screen.characterArea);
    // The heart is the parent of the cooldown image, so its scale can throb while the image inside
    // keeps filling.
    Object& heart = *screen.cooldown->object().Parent();
    const glm::vec2 where = RectOf(character).Center();
    // The lambdas read the scale at each call, so the same check can be repeated after every step.
    const auto squashed = [&character] { return character.transform().LocalScale().y < 1.0f; };
    const auto throbbing = [&heart] { return heart.transform().LocalScale().x > 1.0f; };
    // Counts shown rings only, since a ring may remain as a hidden child after it has faded. An
    // object named "Tap Rings" must exist, because the result is dereferenced.
    const auto rings = [this] { return ShownChildren(*engine().FindObject("Tap Rings")); };

    Tap(where);  // starts the selfie: a squash and a ring, the heart only fills
    Frames(1, 0.02f);
    EXPECT_TRUE(squashed());
    EXPECT_FALSE(throbbing());
    EXPECT_EQ(rings(), 1u);
    // About 0.3 seconds in, so the one-second selfie still runs and the next tap has to be
    // dropped.
    Frames(15, 0.02f);  // the squash is over, the selfie is still running
    EXPECT_FALSE(squashed());

    Tap(where);  // dropped: answered all the same, and the heart says "wait"
    Frames(1, 0.02f);
    EXPECT_TRUE(squashed());
    EXPECT_TRUE(throbbing());
    EXPECT_EQ(rings(), 1u) << "the first ring has gone, the second is here";
    KeyInput::Of(engine()).InjectDown(Key::Space);  // a key is a tap too, without a place for a ring
    Frames(1, 0.02f);
    EXPECT_TRUE(squashed());
    EXPECT_EQ(rings(), 1u);

    // About 1.56 seconds after the first tap. A selfie started by the second tap, at 0.32 seconds,
    // would have ended by now and made it two likes.
    Frames(60, 0.02f);
    EXPECT_EQ(scene.likes->totalLikes(), 1) << "one selfie for the three taps";
    EXPECT_EQ(rings(), 0u) << "the rings went";
    EXPECT_FALSE(squashed());
    EXPECT_FALSE(throbbing());
}

}  // namespace
}  // namespace Zorvikon::Glowpost
