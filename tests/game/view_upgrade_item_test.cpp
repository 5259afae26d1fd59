// The upgrade button: which upgrade it offers, when it can be pressed, what a press buys,
// and how it hides itself at the end of the chain.
#include "game/view_upgrade_item.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "upgrade_chain_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

// Puts an upgrade button on top of a purchase chain and checks its content, colour and clicks. The
// shared index and upgrade channel tell the view which item is current, the game manager's coins
// decide whether it can be pressed, and a click goes back through the chain to buy and use the
// item. The tests build the chain first, then the button, then run one frame before looking at the
// widgets.
constexpr Color kGrey{0.6f, 0.6f, 0.6f, 1.0f};
constexpr Color kPink{1.0f, 0.5f, 0.7f, 1.0f};

class ViewUpgradeItemTest : public Testing::UpgradeChainTest {
protected:
    // The button and its tinted image sit on the root, while the icon and texts are children. The
    // widget pointers are overwritten by each call, so after a Restart they are valid again once
    // this has run.
    View_GLP_UpgradeItem& BuildButton(bool showCurrent = false)
    {
        Engine::BuildScope build(engine());
        Object& root = engine().CreateObject("Upgrade Button");
        button = &root.AddComponent<Button>();
        buttonImage = &root.AddComponent<Image>();
        icon = &engine().CreateObject("Icon", &root).AddComponent<Image>();
        name = &engine().CreateObject("Name", &root).AddComponent<Text>();
        quantity = &engine().CreateObject("Likes", &root).AddComponent<Text>();
        price = &engine().CreateObject("Price", &root).AddComponent<Text>();
        auto& view = root.AddComponent<View_GLP_UpgradeItem>();
        view._showCurrent = showCurrent;
        view._notInteractableColor = kGrey;
        view._interactableColor = kPink;
        view._icon = icon;
        view._name = name;
        view._quantity = quantity;
        view._price = price;
        view._buyButton = button;
        view._currentUpgradeIndex = index;
        view.onUpgrade = upgradeChannel;
        return view;
    }

    // The id is expanded to the sprite and name expected for a chain item; likes and price are
    // compared as shown text.
    void ExpectShows(const std::string& id, const std::string& likesPerSelfie, const std::string& shownPrice)
    {
        EXPECT_EQ(icon->sprite, "sprite_" + id);
        EXPECT_EQ(name->text, "Name of " + id);
        EXPECT_EQ(quantity->text, likesPerSelfie);
        EXPECT_EQ(price->text, shownPrice);
    }

    Button* button = nullptr;
    Image* buttonImage = nullptr;
    Image* icon = nullptr;
    Text* name = nullptr;
    Text* quantity = nullptr;
    Text* price = nullptr;
};

TEST_F(ViewUpgradeItemTest, OffersTheUpgradeAfterTheLastOwnedOne)
{
    // The first item is owned at the start, so the offer is the second one, with its 3 likes and
    // its price of 1234.5.
    BuildChain({{"phone", 0.0f, 1}, {"light", 1234.5f, 3}, {"stick", 20.0f, 5}});
    BuildButton();
    Frames(1);
    ExpectShows("light", "3", "1234.5");
}

TEST_F(ViewUpgradeItemTest, BecomesInteractableWhenTheCoinsReachThePrice)
{
    BuildChain({{"phone", 0.0f, 1}, {"light", 100.0f, 2}, {"stick", 300.0f, 4}});
    // Just below the price of 100. The later step to exactly 100 shows that equality is enough to
    // buy.
    gameManager->coins = 99.9f;
    BuildButton();
    Frames(1);
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(buttonImage->color, kGrey);

    // Writing the field alone announces nothing; the AddCoins call below is what makes the view
    // look again.
    gameManager->coins = 100.0f;
    gameManager->AddCoins(0.0f);  // any coin update
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(buttonImage->color, kPink);
}

TEST_F(ViewUpgradeItemTest, APressBuysAndUsesTheShownUpgradeAndMovesOnToTheNext)
{
    // Whether the chain steps on the purchase or on the use, the bought upgrade is used.
    for (StepOn stepOn : {StepOn::Purchase, StepOn::Use}) {
        SCOPED_TRACE(stepOn == StepOn::Purchase ? "step on purchase" : "step on use");
        Restart();
        BuildChain({{"phone", 0.0f, 1}, {"light", 100.0f, 2}, {"stick", 300.0f, 4}}, 0, stepOn);
        gameManager->coins = 150.0f;
        BuildButton();
        Frames(1);

        // 150 coins minus the price of 100 leaves 50. The index moves to 1, the likes become 2,
        // and the button goes on to "stick", whose price of 300 is out of reach, so it ends up not
        // interactable.
        button->onClick.Invoke();
        EXPECT_EQ(gameManager->coins, 50.0f);
        EXPECT_EQ(index->Value(), 1);
        EXPECT_TRUE(RuntimeItem(1)->isSelected);
        EXPECT_EQ(likes->likesOfItem(), 2);
        ExpectShows("stick", "4", "300");
        EXPECT_FALSE(button->Interactable());
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Cannot use item"), 0u);
    }
}

TEST_F(ViewUpgradeItemTest, DeactivatesAtTheLastUpgrade)
{
    struct Case {
        const char* name;
        int owned;
        bool pressToReachTheEnd;
    };
    // Index 2 is the end of this chain. The first case starts there; the second starts at 1 and
    // gets there by buying "stick" for 300 of its 1000 coins.
    for (Case c : {Case{"owned last at start", 2, false}, Case{"last bought", 1, true}}) {
        SCOPED_TRACE(c.name);
        Restart();
        BuildChain({{"phone", 0.0f, 1}, {"light", 100.0f, 2}, {"stick", 300.0f, 4}}, c.owned);
        gameManager->coins = 1000.0f;
        View_GLP_UpgradeItem& view = BuildButton();
        Frames(1);
        if (c.pressToReachTheEnd) {
            // Confirms that the button was still shown before the press, so the later check sees
            // the press hide it.
            ASSERT_TRUE(view.object().ActiveSelf());
            button->onClick.Invoke();
            EXPECT_TRUE(RuntimeItem(2)->isSelected);
        }
        EXPECT_FALSE(view.object().ActiveSelf());
        EXPECT_EQ(upgradeChannel->ListenerCount(), 0u);  // disabled with its object
    }
}

TEST_F(ViewUpgradeItemTest, ShowingTheCurrentUpgradeLeavesTheButtonAlone)
{
    BuildChain({{"phone", 0.0f, 1}, {"light", 100.0f, 2}, {"stick", 300.0f, 4}}, 1);
    gameManager->coins = 0.0f;
    View_GLP_UpgradeItem& view = BuildButton(/*showCurrent=*/true);
    Frames(1);
    EXPECT_TRUE(view.object().ActiveSelf());
    ExpectShows("light", "2", "100");
    // With 0 coins against a price of 100 the buying mode would disable and grey the button. In
    // this mode both keep their initial state.
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(buttonImage->color, Color::White());
}

TEST_F(ViewUpgradeItemTest, WithoutAnOwnedUpgradeTheErrorIsLoggedAndTheContentStays)
{
    BuildChain({{"phone", 0.0f, 1}, {"light", 100.0f, 2}, {"stick", 300.0f, 4}});
    BuildButton();
    Frames(1);
    // Removes ownership behind the view's back after it has drawn "light"; the raise then makes it
    // search the chain and find no owned item.
    for (std::size_t i = 0; i < 3; ++i) RuntimeItem(i)->quantity = 0.0f;
    upgradeChannel->Raise(0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CANNOT FOUND PURCHASED ITEM ON CURRENT SECTION..."));
    ExpectShows("light", "2", "100");
}

TEST_F(ViewUpgradeItemTest, WhileDisabledItFollowsNeitherCoinsNorClicks)
{
    BuildChain({{"phone", 0.0f, 1}, {"light", 100.0f, 2}, {"stick", 300.0f, 4}});
    gameManager->coins = 0.0f;
    View_GLP_UpgradeItem& view = BuildButton();
    Frames(1);
    view.SetEnabled(false);
    gameManager->AddCoins(500.0f);
    EXPECT_FALSE(button->Interactable());
    // The coins now cover the price of 100, so an unchanged quantity shows that the click itself
    // is not followed while disabled.
    button->onClick.Invoke();
    EXPECT_EQ(RuntimeItem(1)->quantity, 0.0f);

    view.SetEnabled(true);  // subscribed again at once: the next coin update reaches it
    gameManager->AddCoins(0.0f);
    EXPECT_TRUE(button->Interactable());
}

}  // namespace
}  // namespace Zorvikon::Glowpost
