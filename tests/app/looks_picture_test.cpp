// The Looks panel as the player sees it at a phone's portrait size and at a landscape size:
// the cards in their state colours, and the grid cut off at the panel's edge.
#include <gtest/gtest.h>

#include <cmath>

#include "app/front_ends.h"
#include "app/game_session.h"
#include "app/screenshot.h"
#include "core/game_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/screen.h"
#include "game/panel_host.h"
#include "game/screen_elements.h"
#include "store/manager_store.h"
#include "store/view_store_item.h"
#include "tests/app/picture.h"
#include "tests/app/session_support.h"

namespace Zorvikon::App {
namespace {

bool Near(SDL_Color pixel, Color expected)
{
    const auto near = [](Uint8 actual, float wanted) { return std::abs(actual - wanted * 255.0f) <= 4.0f; };
    return near(pixel.r, expected.r) && near(pixel.g, expected.g) && near(pixel.b, expected.b);
}

Rect ChipOf(Engine& engine, const std::string& look, const char* chip)
{
    Object* card = engine.FindObject("Looks Grid")->FindChild(look + " Item View");
    return card->FindChild(chip)->GetComponent<RectTransform>()->ScreenRect();
}

TEST(LooksPicture, CardsShowTheirStateAndTheGridEndsAtThePanel)
{
    for (const glm::vec2 size : {glm::vec2{1080.0f, 1920.0f}, glm::vec2{1600.0f, 900.0f}}) {
        const Testing::ScratchFolder dataDir("glowpost-looks-picture");
        GameSession session(Testing::FreshGame(dataDir, 3));
        Screen::Of(session.engine()).SetSize(size.x, size.y);
        Testing::IntoTheGameScene(session);
        session.scene().gameManager->AddCoins(60);
        ASSERT_TRUE(session.screen().panels->Open("Looks"));
        for (int frame = 0; frame < 60; ++frame) session.Tick(1.0f / 60.0f);

        const std::filesystem::path file = dataDir / "looks.png";
        ASSERT_TRUE(SaveOffscreenImage(session.engine(), ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), session.Background(), nullptr, file));
        const Testing::Picture picture(file);
        ASSERT_NE(picture.surface, nullptr);
        Engine& engine = session.engine();
        // Near the chip's left end, where neither icons nor texts are.
        const auto corner = [](const Rect& chip) { return glm::vec2{chip.x + chip.height * 0.3f, chip.Center().y}; };
        EXPECT_TRUE(Near(picture.At(corner(ChipOf(engine, "Old Phone", "In Use"))), Glowpost::kGold)) << size.x;
        EXPECT_TRUE(Near(picture.At(corner(ChipOf(engine, "Ring Light", "Buy"))), Glowpost::kBuyReady)) << size.x;
        EXPECT_TRUE(Near(picture.At(corner(ChipOf(engine, "Selfie Stick", "Locked"))), Glowpost::kButtonWaiting))
            << size.x;

        // The last row reaches below the viewport: nothing of it shows under the viewport's edge.
        const Rect viewport = engine.FindComponentOfType<ScrollView>()->GetComponent<RectTransform>()->ScreenRect();
        const Rect last = ChipOf(engine, "Red Carpet", "Locked");
        ASSERT_LT(last.y, viewport.y) << "the grid should outgrow the panel";
        EXPECT_TRUE(Near(picture.At({last.Center().x, viewport.y - 4.0f}), Glowpost::kCard)) << size.x;
    }
}

}  // namespace
}  // namespace Zorvikon::App
