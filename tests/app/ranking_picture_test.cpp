// The ranking screen as the player sees it: rows top to bottom in follower order, the top
// rows wider, each on its competitor's colour.
#include <gtest/gtest.h>

#include <cmath>

#include "app/front_ends.h"
#include "app/game_session.h"
#include "app/screenshot.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/panel_host.h"
#include "progression/manager_ranking.h"
#include "progression/view_ranking.h"
#include "progression/view_ranking_entry.h"
#include "tests/app/picture.h"
#include "tests/app/session_support.h"

namespace Zorvikon::App {
namespace {

// The row's colour drawn at its transparency over the white card beneath it.
bool Shows(SDL_Color pixel, Color background)
{
    // Ordinary alpha blending over white, whose channels are all 1. A channel of 0.2 at alpha 0.5
    // gives 0.1 + 0.5 = 0.6, which is 153 in the picture.
    const auto over = [&](float channel) { return channel * background.a + (1.0f - background.a); };
    // Three steps out of 255 are allowed for rounding in drawing.
    const auto near = [](Uint8 actual, float expected) { return std::abs(actual - expected * 255.0f) <= 3.0f; };
    return near(pixel.r, over(background.r)) && near(pixel.g, over(background.g)) && near(pixel.b, over(background.b));
}

TEST(RankingPicture, RowsShowTheCompetitorsInFollowerOrderOnTheirColours)
{
    const Testing::ScratchFolder dataDir("glowpost-ranking-picture");
    GameSession session(Testing::FreshGame(dataDir, 7));
    // Set before anything is drawn, so that the rows' screen rectangles and the picture's pixels
    // share one scale.
    Screen::Of(session.engine()).SetSize(1080.0f, 1920.0f);
    Testing::IntoTheGameScene(session);
    session.scene().assets.followers->SetValue(2000.0f);  // between two rivals
    session.Tick(1.0f / 60.0f);
    ASSERT_TRUE(session.screen().panels->Open("Ranking"));
    for (int frame = 0; frame < 60; ++frame) session.Tick(1.0f / 60.0f);  // the card has popped in

    const std::filesystem::path file = dataDir / "ranking.png";
    ASSERT_TRUE(SaveOffscreenImage(session.engine(), ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), session.Background(), nullptr, file));
    const Testing::Picture picture(file);
    ASSERT_NE(picture.surface, nullptr);

    const View_Ranking* view = session.engine().FindComponentOfType<View_Ranking>();
    ASSERT_NE(view, nullptr);
    const std::vector<Manager_Ranking::Entry>& ranking = Manager_Ranking::instance.Get(session.engine())->ranking();
    ASSERT_EQ(ranking.size(), 10u);
    ASSERT_EQ(view->Rows().size(), ranking.size());
    // Screen positions grow upwards, so the walk starts at the top of the screen, and each row's
    // upper edge must lie under the lower edge of the row before it.
    float above = Screen::Of(session.engine()).Height();
    float widest = 0.0f;
    bool sawYou = false;
    for (std::size_t place = 0; place < ranking.size(); ++place) {
        // Rows are matched by the entry they show, so the order of Rows() does not matter. Only
        // the position on screen is tested.
        const View_RankingEntry* row = nullptr;
        for (const View_RankingEntry* each : view->Rows())
            if (each->myEntry() == ranking[place]) row = each;
        ASSERT_NE(row, nullptr) << place;
        const Rect rect = row->entryRectTransform()->ScreenRect();
        EXPECT_LT(rect.y + rect.height, above) << "row " << place << " is below the one before";
        above = rect.y;
        EXPECT_EQ(row->_positionText->text, std::to_string(place + 1) + ".");
        sawYou = sawYou || row->_nameText->text == "YOU";
        const Color background = row->GetComponent<Image>()->color;
        // White blended over the white card stays white at any alpha, so the pixel check below
        // would prove nothing for such a row.
        EXPECT_NE(background, Color::White()) << "row " << place << " has no palette colour";
        // Sampled 8 pixels in from the left edge, at half the row's height.
        EXPECT_TRUE(Shows(picture.At({rect.x + 8.0f, rect.Center().y}), background)) << "row " << place;
        if (place == 0) widest = rect.width;
        if (place == 3) {
            // From first to fourth place the width shrinks by three steps of 40, measured on a
            // screen 1080 wide. At the size set here that is 120 pixels.
            EXPECT_NEAR(widest - rect.width, 3 * 40.0f * Screen::Of(session.engine()).Width() / 1080.0f, 1.0f);
        }
    }
    // The player has to appear among the ten rows, not just the rivals.
    EXPECT_TRUE(sawYou);
}

}  // namespace
}  // namespace Zorvikon::App
