// The game's ranking panel: the player among the rivals, following them while open and
// after being closed and opened again.
#include "game/glowpost_ranking.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/number_text.h"
#include "engine/ui/text.h"
#include "game/glowpost_scene.h"
#include "game/glowpost_screen.h"
#include "game/panel_host.h"
#include "game/rivals.h"
#include "progression/manager_ranking.h"
#include "progression/view_ranking.h"
#include "progression/view_ranking_entry.h"
#include "tests/support/engine_fixture.h"
#include "visuals/color_data.h"
#include "visuals/view_color_changer.h"

namespace Zorvikon::Glowpost {
namespace {

// Opens the ranking panel on a full game scene and compares the texts of its rows with the ranking
// behind them. The members are built in declaration order, because the screen and the ranking both
// take the scene, and the constructor then adds the panel and runs one frame. Shown reads what the
// rows display and Expected formats the ranking's entries the same way, so whole lists can be
// compared. Tests move the player by setting the followers value and let the rivals grow by
// running frames.
class GlowpostRankingTest : public Testing::EngineTest {
protected:
    GlowpostScene scene = BuildGlowpostScene(engine());
    GlowpostScreen screen = BuildGlowpostScreen(engine(), scene);
    GlowpostRanking ranking = BuildGlowpostRanking(engine(), scene);

    GlowpostRankingTest()
    {
        AddRankingPanel(*screen.panels.Get());
        Frames(1);
    }

    struct Row {
        std::string position, name, followers;
        // Compares all three texts, so a row with the right name at the wrong place or with an old
        // score counts as different.
        friend bool operator==(const Row&, const Row&) = default;
    };
    // What the open panel's rows show, top to bottom.
    std::vector<Row> Shown()
    {
        std::vector<Row> rows;
        const View_Ranking* view = engine().FindComponentOfType<View_Ranking>();
        // With no ranking view in the scene the list is empty, so a panel that failed to open
        // shows up as a mismatch and not as a crash.
        if (!view) return rows;
        for (const Object* child : view->object().Children())
            if (const auto* row = child->GetComponent<View_RankingEntry>())
                rows.push_back({row->_positionText->text, row->_nameText->text, row->_scoreText->text});
        return rows;
    }
    // What the panel should show, from the ranking itself.
    std::vector<Row> Expected() const
    {
        std::vector<Row> rows;
        int place = 1;
        // The place is counted from the entry's position in the list: the first gets "1.", the
        // fifth "5.". This relies on the ranking being sorted already.
        for (const auto& entry : ranking.ranking->ranking())
            rows.push_back({std::to_string(place++) + ".", entry->competitorName(), DisplayNumber(entry->competitorScore())});
        return rows;
    }
};

TEST_F(GlowpostRankingTest, ThePanelShowsThePlayerAmongTheRivalsByFollowers)
{
    scene.assets.followers->SetValue(5000.0f);
    ASSERT_TRUE(screen.panels->Open("Ranking"));
    Frames(1);
    const std::vector<Row> shown = Shown();
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown, Expected());
    EXPECT_EQ(shown[4], (Row{"5.", "YOU", "5000"}));  // behind 200K, 70K, 25K and 9000
    EXPECT_EQ(shown[0].followers, "200K");
}

TEST_F(GlowpostRankingTest, ItFollowsTheRivalsWhileOpenAndAfterReopening)
{
    ASSERT_TRUE(screen.panels->Open("Ranking"));
    Frames(1);
    const std::vector<Row> first = Shown();
    Frames(60 * 3);  // three growths
    // Shows that the rivals' scores really moved; without it, the next comparison could pass on a
    // ranking that stood still.
    EXPECT_NE(Shown(), first);
    EXPECT_EQ(Shown(), Expected());

    screen.panels->Close();
    Frames(60 * 3);
    // Changed while the panel is closed, so reopening has to pick up both the rivals' growth and
    // the player's new score. 30000 comes third, behind the rivals that began at 200K and 70K.
    scene.assets.followers->SetValue(30000.0f);
    ASSERT_TRUE(screen.panels->Open("Ranking"));
    Frames(1);
    EXPECT_EQ(Shown(), Expected());
    EXPECT_EQ(Shown()[2].name, "YOU");
    scene.assets.followers->SetValue(80000.0f);  // and the player, live
    // No frame runs after the value is set, so the open rows have to be updated within the
    // SetValue call itself. 80000 passes the second rival and reads "80K".
    EXPECT_EQ(Shown()[1], (Row{"2.", "YOU", "80K"}));
}

TEST_F(GlowpostRankingTest, EveryRowHasItsOwnColourAndThePlayersFollowsItsPalette)
{
    const auto palette = std::make_shared<Data_ColorData>();
    palette->colorDataList = {{"ui", Color{0.2f, 0.4f, 0.6f, 1.0f}}};
    ranking.playerColors->ChangeColorData(palette);
    ASSERT_TRUE(screen.panels->Open("Ranking"));
    Frames(2);
    const View_Ranking* view = engine().FindComponentOfType<View_Ranking>();
    std::vector<Color> colors;
    for (const View_RankingEntry* row : view->Rows()) {
        const Color color = row->GetComponent<Image>()->color;
        // Each colour is looked up among those of the rows above it, which covers every pair once.
        EXPECT_EQ(std::count(colors.begin(), colors.end(), color), 0) << row->_nameText->text;
        colors.push_back(color);
        if (row->myEntry()->isPlayer()) {
            // Red, green and blue come from the palette's "ui" colour, while the opacity is 0.9
            // instead of the palette's 1.0.
            EXPECT_EQ(color, (Color{0.2f, 0.4f, 0.6f, 0.9f}));
        }
    }
    // Makes sure the loop went through ten rows, since an empty list would pass the checks inside
    // it.
    EXPECT_EQ(colors.size(), 10u);
}

}  // namespace
}  // namespace Zorvikon::Glowpost
