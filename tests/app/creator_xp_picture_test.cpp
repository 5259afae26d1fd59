// The creator XP row as the front-ends draw it, at a portrait, a landscape and a square-ish
// window: between the level bar and the character, clear of the buttons beside it, its bar
// filled as far as the level's XP and the badge shown once earned.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "app/front_ends.h"
#include "app/game_session.h"
#include "app/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "game/creator_xp.h"
#include "game/mystery_box.h"
#include "game/view_level_bar.h"
#include "game/view_marker.h"
#include "progression/behaviour_progression.h"
#include "progression/view_mystery_box.h"
#include "progression/view_progression.h"
#include "tests/app/picture.h"
#include "tests/app/session_support.h"
#include "visuals/view_print_screen_button.h"

namespace Zorvikon::App {
namespace {

namespace fs = std::filesystem;
using Testing::Near;

Rect RectOf(const Object& object) { return object.GetComponent<RectTransform>()->ScreenRect(); }

bool Overlap(const Rect& a, const Rect& b)
{
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

TEST(CreatorXpPicture, TheRowFitsUnderTheLevelBarWithItsFillAndBadgeAtEveryShape)
{
    for (glm::vec2 size : {glm::vec2(450.0f, 800.0f), glm::vec2(1280.0f, 720.0f), glm::vec2(700.0f, 800.0f)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        const Testing::ScratchFolder dataDir("glowpost-creator-xp");
        GameSession session(Testing::FreshGame(dataDir));
        Screen::Of(session.engine()).SetSize(size.x, size.y);
        Testing::IntoTheGameScene(session);
        const Glowpost::CreatorXp& creator = session.flow().creatorXp;
        ASSERT_TRUE(creator.xp && creator.row && creator.badge);
        // Half-way through level 5 (200 to 320 XP), where the badge is earned.
        creator.xp->AddProgress(std::int64_t{260} - creator.xp->_totalProgress);
        for (int frame = 0; frame < 60; ++frame) session.Tick(1.0f / 60.0f);
        while (!session.screen().panels->ShownPopupTitle().empty()) session.screen().panels->ClosePopup();
        for (int frame = 0; frame < 30; ++frame) session.Tick(1.0f / 60.0f);
        ASSERT_EQ(creator.xp->progressLevel(), 5);

        const Rect row = RectOf(*creator.row.Get());
        const Rect column = session.screen().canvas->ScreenArea();
        EXPECT_GE(row.x, column.x);
        EXPECT_LE(row.Max().x, column.Max().x);
        std::vector<const Object*> neighbours = {&session.screen().levelBar->object(),
                                                 session.screen().characterArea.Get(),
                                                 &session.screen().screenshot->object(),
                                                 &session.flow().rewards.mysteryBox.box->object()};
        for (const auto& marker : session.screen().markers) neighbours.push_back(&marker->object());
        // The badge stands a little over the row's edges.
        for (const Rect& part : {row, RectOf(*creator.badge.Get())})
            for (const Object* neighbour : neighbours)
                EXPECT_FALSE(Overlap(part, RectOf(*neighbour))) << neighbour->Name();

        const fs::path file = dataDir / "creator-xp.png";
        ASSERT_TRUE(SaveOffscreenImage(session.engine(), ArtPaths::Under(ZORVIKON_TEST_RESOURCES_DIR), session.Background(), nullptr, file));
        Testing::Picture picture(file);
        ASSERT_NE(picture.surface, nullptr);
        const Rect bar = RectOf(creator.bar->object());
        const float middle = bar.y + bar.height / 2.0f;
        EXPECT_TRUE(Near(picture.At({bar.x + bar.width * 0.25f, middle}), Glowpost::kAccent));
        EXPECT_FALSE(Near(picture.At({bar.x + bar.width * 0.8f, middle}), Glowpost::kAccent));
        const Rect badge = RectOf(*creator.badge.Get());
        // Gold (not the pastel, not the accent) just under the star's middle.
        const SDL_Color rosette = picture.At({badge.Center().x, badge.y + badge.height * 0.45f});
        EXPECT_TRUE(rosette.r > 200 && rosette.g > 140 && rosette.g < 215 && rosette.b < 90)
            << int(rosette.r) << "," << int(rosette.g) << "," << int(rosette.b);
    }
}

}  // namespace
}  // namespace Zorvikon::App
