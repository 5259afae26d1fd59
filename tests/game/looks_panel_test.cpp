// The Looks panel over the game's own catalogue: what each look shows as the player goes
// along the chain, buying and putting on looks from it, and the grid that scrolls.
#include "game/looks_panel.h"

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/glowpost_scene.h"
#include "game/glowpost_screen.h"
#include "game/likes.h"
#include "game/panel_host.h"
#include "game/upgrade_order.h"
#include "store/manager_store.h"
#include "store/view_store_item.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_click.h"

namespace Zorvikon::Glowpost {
namespace {

using Store::View_StoreItem;

// Opens the Looks panel over the game's real scene and compares what its cards show with the
// store, the upgrade order and the likes table. Each look has a card with one of four chips, and
// Chips reads them all in chain order, so a test can state the whole panel as one list. Buying
// needs both the coins and the look's turn in the chain, whereas wearing an owned look changes the
// selection alone. Cards exist only while the panel is open, so Open comes before anything that
// reads or presses one.
class LooksPanelTest : public Testing::EngineTest {
protected:
    // Declaration order matters: the screen is built from the scene, and the constructor body then
    // adds the panel to both.
    GlowpostScene scene = BuildGlowpostScene(engine());
    GlowpostScreen screen = BuildGlowpostScreen(engine(), scene);

    LooksPanelTest()
    {
        AddLooksPanel(*screen.panels.Get(), scene);
        Frames(2);  // the store's first frame and the replay of the saved selection
    }

    Store::Manager_Store& store() { return *scene.store.Get(); }
    GameManager& game() { return *scene.gameManager.Get(); }
    Store::Manager_Store::ItemRef Look(int i) { return store().GetItem("look_" + std::to_string(i), false); }

    void Open()
    {
        ASSERT_TRUE(screen.panels->Open("Looks"));
        Frames(40);  // the card has popped in
    }
    // Finds the card by the look's _name, not its id. The result is null while the panel is
    // closed, which Chips reports as "no card"; Chip dereferences it unchecked.
    View_StoreItem* Card(int i)
    {
        Object* grid = engine().FindObject("Looks Grid");
        Object* card = grid ? grid->FindChild(Look(i)->_name + " Item View") : nullptr;
        return card ? card->GetComponent<View_StoreItem>() : nullptr;
    }
    // The chip each card shows, in chain order.
    std::vector<std::string> Chips()
    {
        std::vector<std::string> chips;
        for (int i = 0; i < 8; ++i) {
            View_StoreItem* card = Card(i);
            std::string shown = card ? "none" : "no card";
            // Later names overwrite earlier ones, so if two chips were active the last in this
            // list would be reported.
            for (const char* chip : {"Locked", "Buy", "Use", "In Use"})
                if (card && card->object().FindChild(chip)->ActiveSelf()) shown = chip;
            chips.push_back(shown);
        }
        return chips;
    }
    Object& Chip(int look, const char* name) { return *Card(look)->object().FindChild(name); }
    // Invokes the button directly, without a touch, so it does not matter whether the card is
    // scrolled into view.
    void Press(int look, const char* chip) { Chip(look, chip).GetComponent<Button>()->onClick.Invoke(); }
    // Hands over exactly the price before buying, so the balance ends where it began. Looks have
    // to be bought in chain order: look 2 does not unlock until look 1 is owned.
    void Buy(int i)
    {
        game().AddCoins(Look(i)->price);
        store().BuyItem(Look(i));
        store().UseItem(Look(i));
    }
};

TEST_F(LooksPanelTest, ANewPlayerSeesTheFirstLookOnTheNextOnePricedAndTheRestLocked)
{
    Open();
    EXPECT_EQ(Chips(), (std::vector<std::string>{"In Use", "Locked", "Locked", "Locked", "Locked", "Locked", "Locked",
                                                 "Locked"}));
    // The next look is locked by its price alone, the later ones by the chain.
    EXPECT_TRUE(Look(1)->isUnlock);
    // isUnlock tells the chain's lock from the price's: look 1 is unlocked yet shows "Locked" for
    // want of coins, while looks 2 to 7 are not unlocked at all.
    for (int i = 2; i < 8; ++i) EXPECT_FALSE(Look(i)->isUnlock) << i;
    const View_StoreItem& next = *Card(1);
    EXPECT_EQ(next._nameShowerTexts[0]->text, "Ring Light");
    EXPECT_EQ(next._priceShowerTexts[0]->text, "50");
    EXPECT_EQ(next._itemImgFields[0]->sprite, "look_1");
    EXPECT_EQ(Card(7)->_priceShowerTexts[0]->text, "130K");
    const auto likesShown = [this](int look) { return Card(look)->object().FindChild("Likes")->GetComponent<Text>()->text; };
    // look_0 gives a single like, which pins down the singular wording; look_1 covers the plural.
    EXPECT_EQ(scene.likes->GetLikeAmountFromItem("look_0"), 1);
    EXPECT_EQ(likesShown(0), "1 like per selfie");
    EXPECT_EQ(likesShown(1), std::to_string(scene.likes->GetLikeAmountFromItem("look_1")) + " likes per selfie");
}

// Look 1 costs 50, so 49 coins leave it locked and the 50th turns its chip to "Buy" while the
// panel stays open.
TEST_F(LooksPanelTest, TheNextLookTurnsBuyableAsSoonAsTheCoinsCoverItAndOnlyThatOne)
{
    Open();
    game().AddCoins(49);
    EXPECT_EQ(Chips()[1], "Locked");
    game().AddCoins(1);
    EXPECT_EQ(Chips()[1], "Buy");
    game().AddCoins(1000);
    EXPECT_EQ(Chips()[2], "Locked");  // affordable, but not its turn
    store().BuyItem(Look(3));
    EXPECT_EQ(Look(3)->quantity, 0.0f);
}

TEST_F(LooksPanelTest, BuyingFromThePanelIsBuyingTheUpgradeAndPutsItOn)
{
    game().AddCoins(60);
    Open();
    // A real click this time, so the chip must be visible and the card at rest. The price of 50
    // leaves 10 of the 60 coins.
    Testing::InjectClick(Chip(1, "Buy"));
    Frames(1);
    EXPECT_EQ(Look(1)->quantity, 1.0f);
    EXPECT_TRUE(Look(1)->isSelected);
    EXPECT_EQ(scene.upgradeOrder->currentUpgradeIndex(), 1);
    EXPECT_EQ(game().coins, 10.0f);
    EXPECT_EQ(scene.likes->likesOfItem(), scene.likes->GetLikeAmountFromItem("look_1"));
    Frames(7);  // the store refreshes every view 0.1 s after a look is put on
    EXPECT_EQ(Chips(), (std::vector<std::string>{"Use", "In Use", "Locked", "Locked", "Locked", "Locked", "Locked",
                                                 "Locked"}));
    EXPECT_TRUE(Look(2)->isUnlock);
    EXPECT_FALSE(Look(3)->isUnlock);
}

TEST_F(LooksPanelTest, AnOwnedLookCanBePutOnAgainWithoutMovingTheChain)
{
    Buy(1);
    Buy(2);
    Open();
    Press(0, "Use");
    // Seven frames at 60 a second are about 0.117 s, just past the store's 0.1 s delay; read
    // earlier, the chips could still show the old selection.
    Frames(7);
    EXPECT_TRUE(Look(0)->isSelected);
    EXPECT_FALSE(Look(2)->isSelected);
    // The chain index marks how far the player has bought, not what is worn, so it stays at 2
    // while the likes and the visible look go back to look 0.
    EXPECT_EQ(scene.upgradeOrder->currentUpgradeIndex(), 2);
    EXPECT_EQ(Chips()[0], "In Use");
    EXPECT_EQ(Chips()[2], "Use");
    EXPECT_EQ(scene.likes->likesOfItem(), scene.likes->GetLikeAmountFromItem("look_0"));
    EXPECT_TRUE(scene.lookObjects[0]->ActiveSelf());
    EXPECT_FALSE(scene.lookObjects[2]->ActiveSelf());
}

TEST_F(LooksPanelTest, TheGridScrollsAndOpensWhereTheNextLookIs)
{
    // Owning looks 1 to 5 makes look 6 the next one. Its whole card, top and bottom edge, has to
    // lie inside the viewport without a scroll by the player.
    for (int i = 1; i <= 5; ++i) Buy(i);
    Open();
    auto* scroll = engine().FindComponentOfType<ScrollView>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->MaxOffset(), 0.0f) << "eight looks are more than the panel holds";
    const Rect viewport = scroll->GetComponent<RectTransform>()->ScreenRect();
    const Rect next = Card(6)->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GE(next.y, viewport.y);
    EXPECT_LE(next.y + next.height, viewport.y + viewport.height);
}

TEST_F(LooksPanelTest, ClosedItsCardsAreGoneAndTheStoreGoesOnWithoutThem)
{
    Open();
    screen.panels->Close();
    Frames(1);
    EXPECT_EQ(Card(1), nullptr);
    // The store must let go of the views along with the cards, since the purchase below makes it
    // refresh whatever is still listed. Reopening then builds cards from the current state.
    EXPECT_TRUE(store().itemViews.empty());
    Buy(1);
    Frames(7);
    EXPECT_EQ(scene.upgradeOrder->currentUpgradeIndex(), 1);
    Open();
    EXPECT_EQ(Chips()[1], "In Use");
}

}  // namespace
}  // namespace Zorvikon::Glowpost
