// The ranking screen: rows in ranking order with positions, names, scores, widths and
// colours, following the ranking across being hidden and shown.
#include "progression/view_ranking.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout.h"
#include "progression/ranking_entry.h"
#include "progression/view_ranking_entry.h"
#include "tests/progression/ranking_fixture.h"
#include "visuals/color_data.h"
#include "visuals/view_color_changer.h"

namespace Zorvikon::Testing {
namespace {

using ColorChanger::View_ColorChanger;

// The top rows are widened from this width. With two rows highlighted and a modifier of 20, first
// place gets 600 + 2 * 20 = 640, second 620, and third stays at 600.
constexpr float kRowWidth = 600.0f;
const Color kRowColor{0.5f, 0.5f, 0.5f, 1.0f};

// The text sits on a child object of its own, so a row's three texts can be told apart and wired
// to the view one by one in RowTemplate.
Text& RowText(Engine& engine, Object& row, const char* name)
{
    Object& object = engine.CreateObject(name, &row);
    object.AddComponent<RectTransform>();
    return object.AddComponent<Text>();
}

ObjectTemplate RowTemplate()
{
    return ObjectTemplate("Row", [](Object& row) {
        row.AddComponent<RectTransform>().sizeDelta = {kRowWidth, 100.0f};
        row.AddComponent<Image>().color = kRowColor;
        auto& view = row.AddComponent<View_RankingEntry>();
        // Replaces the alpha of whatever colour a background is given: a colour with alpha 0.1
        // ends up with 0.5. The template's own kRowColor keeps its alpha of 1 until a colour is
        // applied.
        view._backgroundTransparencyValue = 0.5f;
        view._positionText = RowText(row.engine(), row, "Position");
        view._nameText = RowText(row.engine(), row, "Name");
        view._scoreText = RowText(row.engine(), row, "Score");
    });
}

class ViewRankingTest : public RankingTest {
protected:
    Object& panel = engine().CreateObject("Panel");
    Object& list = engine().CreateObject("List", &panel);
    Object& dummy = engine().CreateObject("Dummy");
    // Null until the test adds the screen, through Start() or by hand. RowOf() reads it, so it can
    // only be used after that.
    View_Ranking* view = nullptr;

    // Sets the numbers that the expected rows are worked out from: two highlighted places, 20
    // units per step, and 200 to win, so that a score of 30 reads as 15%.
    ViewRankingTest()
    {
        panel.AddComponent<Canvas>();
        list.AddComponent<RectTransform>().Stretch();
        list.AddComponent<VerticalLayout>();
        manager._numberOfEntriesHighlighted = 2;
        manager._widthSizeModifier = 20.0f;
        manager.SetNumberToWin(200.0f);
    }

    // Tests call this at the point where the screen should appear, since competitors added before
    // and after it take different paths. The parents and the template are filled in before the
    // frame that builds the rows.
    View_Ranking& Start()
    {
        view = &panel.AddComponent<View_Ranking>();
        view->_entryParent = list;
        view->_dummyParent = dummy;
        view->_entryTemplate = RowTemplate();
        Frames(1);
        return *view;
    }

    // Compared as a whole, so one expectation covers text, order and width together. The stream
    // operator makes a mismatch readable in the test output.
    struct Shown {
        std::string position, name, score;
        float width;
        friend bool operator==(const Shown&, const Shown&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Shown& row)
        {
            return out << row.position << " " << row.name << " " << row.score << " " << row.width;
        }
    };
    // What the visible rows show, top to bottom.
    std::vector<Shown> Rows() const
    {
        // Walks the children of the list object rather than view->Rows(), so the sibling order
        // that the layout stacks by is what gets checked. It relies on each child being a row.
        std::vector<Shown> shown;
        for (const Object* child : list.Children()) {
            const auto* row = child->GetComponent<View_RankingEntry>();
            shown.push_back({row->_positionText->text, row->_nameText->text, row->_scoreText->text,
                             row->entryRectTransform()->sizeDelta.x});
        }
        return shown;
    }
    // Finds the row by its competitor, not by place, so the result stays right after the ranking
    // has been reordered. A missing row throws and fails the test instead of handing back a wrong
    // one.
    View_RankingEntry& RowOf(const Transform& competitor) const
    {
        for (View_RankingEntry* row : view->Rows())
            if (row->myEntry()->IsOf(&competitor)) return *row;
        throw std::logic_error("no row");
    }
    // Renames the last entry of the ranking, which relies on a competitor that was just added
    // standing last. Give it a score only after this call.
    Transform& Named(const std::string& object, const std::string& shownName)
    {
        Transform& competitor = Added(object);
        manager.ranking().back()->ChangeName(shownName);
        return competitor;
    }
};

TEST_F(ViewRankingTest, RowsShowTheRankingInOrderWithTheTopRowsWidened)
{
    Transform& a = Named("A", "Ann");
    Transform& b = Named("B", "Bo");
    Transform& c = Named("C", "Cy");
    Start();
    manager.UpdateCompetitorScore(&a, 10);
    manager.UpdateCompetitorScore(&b, 30);
    manager.UpdateCompetitorScore(&c, 30);
    // Bo and Cy are tied at 30 of 200, and Bo, who got there first, stays ahead. Ann's 10 gives
    // 5%.
    EXPECT_EQ(Rows(), (std::vector<Shown>{{"1.", "Bo", "15%", 640}, {"2.", "Cy", "15%", 620}, {"3.", "Ann", "5%", 600}}));

    // Ann's 50 of 200 is 25% and takes first place. Bo drops from 640 to 620 and Cy from 620 to
    // 600, so a row must also lose width when it loses its place.
    manager.UpdateCompetitorScore(&a, 50);  // widths follow the new places
    EXPECT_EQ(Rows(), (std::vector<Shown>{{"1.", "Ann", "25%", 640}, {"2.", "Bo", "15%", 620}, {"3.", "Cy", "15%", 600}}));
    // Stacked by the list in that order.
    EXPECT_GT(RowOf(a).entryRectTransform()->ScreenRect().y, RowOf(b).entryRectTransform()->ScreenRect().y);
    // A greater y is higher on the screen here, so first place has the largest.
    EXPECT_GT(RowOf(b).entryRectTransform()->ScreenRect().y, RowOf(c).entryRectTransform()->ScreenRect().y);
    // The modifier touches the width only; the height is still the template's 100.
    EXPECT_EQ(RowOf(a).entryRectTransform()->sizeDelta.y, 100);
}

TEST_F(ViewRankingTest, ScoresReadAsPercentagesOrPlainNumbers)
{
    struct Case {
        float numberToWin;
        bool usePercentage;
        float score;
        const char* shown;
    };
    Transform& a = Added("A");
    Start();
    // All cases run on one row. 100 of 300 is rounded to 33.3%, 99.5 of 1 shows that percentages
    // are not capped at 100, and 1234567 is shortened to 1.23M when percentages are off.
    for (const Case& test : {Case{200, true, 50, "25%"}, Case{200, true, 10, "5%"}, Case{300, true, 100, "33.3%"},
                             Case{1, true, 99.5f, "9950%"}, Case{200, false, 50, "50"},
                             Case{200, false, 1234567, "1.23M"}}) {
        manager.SetNumberToWin(test.numberToWin);
        RowOf(a)._usePercentage = test.usePercentage;
        // Comes after the number to win and the flag, so the text read below is made with both of
        // this case's settings.
        manager.UpdateCompetitorScore(&a, test.score);
        EXPECT_EQ(RowOf(a)._scoreText->text, test.shown) << test.score << " of " << test.numberToWin;
    }
}

TEST_F(ViewRankingTest, WithoutANumberToWinAboveZeroRowsShowPlainScoresAndWarnOnce)
{
    Transform& a = Added("A");
    manager.SetNumberToWin(0);
    Start();
    for (float score : {50.0f, 60.0f}) manager.UpdateCompetitorScore(&a, score);
    EXPECT_EQ(RowOf(a)._scoreText->text, "60");
    // A negative number to win counts as not above zero too. It must neither bring back
    // percentages nor add a second warning.
    manager.SetNumberToWin(-3);
    manager.UpdateCompetitorScore(&a, 70);
    EXPECT_EQ(RowOf(a)._scoreText->text, "70");
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "shows plain scores: the number to win is not above 0."), 1u);
}

TEST_F(ViewRankingTest, AScreenHiddenAndShownCatchesUpWithEverythingItMissed)
{
    Transform& a = Named("A", "Ann");
    Transform& b = Named("B", "Bo");
    Start();
    manager.UpdateCompetitorScore(&a, 20);
    panel.SetActive(false);
    // While the screen is hidden, Bo overtakes Ann, Cy joins between them and the leader is
    // renamed. That covers order, a new row and a changed name in one catch-up.
    manager.UpdateCompetitorScore(&b, 40);
    Transform& c = Named("C", "Cy");
    manager.UpdateCompetitorScore(&c, 30);
    manager.ranking()[0]->ChangeName("Bobby");
    EXPECT_EQ(view->Rows().size(), 2u);  // hidden: not following

    panel.SetActive(true);
    // Read without running a frame, so the rows are brought up to date as the panel is activated.
    // The scores 40, 30 and 20 of 200 give 20%, 15% and 10%.
    EXPECT_EQ(Rows(), (std::vector<Shown>{{"1.", "Bobby", "20%", 640}, {"2.", "Cy", "15%", 620}, {"3.", "Ann", "10%", 600}}));

    // And it follows again, more than once.
    panel.SetActive(false);
    panel.SetActive(true);
    manager.UpdateCompetitorScore(&a, 100);
    EXPECT_EQ(Rows().front(), (Shown{"1.", "Ann", "50%", 640}));
    // Still three rows after the second showing: catching up reuses the rows that exist and does
    // not add them again.
    EXPECT_EQ(view->Rows().size(), 3u);
}

TEST_F(ViewRankingTest, ALateCompetitorGetsItsRowAtOnceAndItsPlaceAtTheNextUpdate)
{
    Transform& a = Named("A", "Ann");
    manager.UpdateCompetitorScore(&a, 10);
    Start();
    Transform& b = Named("B", "Bo");
    // No frame has run since Bo was added, so the row is made while the competitor is being added.
    EXPECT_EQ(Rows().back().name, "Bo");
    manager.UpdateCompetitorScore(&b, 90);
    EXPECT_EQ(Rows(), (std::vector<Shown>{{"1.", "Bo", "45%", 640}, {"2.", "Ann", "5%", 620}}));
}

TEST_F(ViewRankingTest, BackgroundsTakeTheCompetitorsUiColourWithTheRowsTransparency)
{
    const auto withUi = std::make_shared<Data_ColorData>();
    withUi->colorDataList = {{"skin", Color::Red()}, {"ui", Color{0.1f, 0.2f, 0.3f, 1.0f}}};
    const auto withoutUi = std::make_shared<Data_ColorData>();
    withoutUi->colorDataList = {{"skin", Color::Red()}};
    // Four competitors cover the four cases: a palette with a "ui" colour, one without it, no
    // colour changer at all, and a changer that has no palette yet.
    Transform& coloured = Added("coloured");
    coloured.object().AddComponent<View_ColorChanger>()._colorData = withUi;
    Transform& white = Added("white");
    white.object().AddComponent<View_ColorChanger>()._colorData = withoutUi;
    Transform& plain = Added("plain");
    Transform& unpainted = Added("unpainted");
    auto& later = unpainted.object().AddComponent<View_ColorChanger>();
    Start();
    const auto background = [&](const Transform& competitor) { return RowOf(competitor).GetComponent<Image>()->color; };
    EXPECT_EQ(background(coloured), (Color{0.1f, 0.2f, 0.3f, 0.5f}));
    // A palette without a "ui" entry gives white, while a competitor with no palette leaves the
    // row's own colour untouched.
    EXPECT_EQ(background(white), (Color{1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_EQ(background(plain), kRowColor);
    EXPECT_EQ(background(unpainted), kRowColor);

    later.ChangeColorData(withUi);  // a palette that comes later is followed
    EXPECT_EQ(background(unpainted), (Color{0.1f, 0.2f, 0.3f, 0.5f}));
    // Setting a colour directly follows the same rule as a palette: the red, green and blue are
    // taken and the alpha of 0.1 gives way to the row's 0.5.
    RowOf(plain).UpdateBackgroundColor(Color{0.9f, 0.8f, 0.7f, 0.1f});
    EXPECT_EQ(background(plain), (Color{0.9f, 0.8f, 0.7f, 0.5f}));

    engine().Destroy(coloured.object());  // a competitor gone keeps its row and its colour
    Frames(1);
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(view->Rows().size(), 4u);
}

TEST_F(ViewRankingTest, ARowTemplateWithoutARowViewMakesNoRow)
{
    Added("A");
    // Built by hand because Start() would install the full row template, and this test needs one
    // whose rows lack the view.
    view = &panel.AddComponent<View_Ranking>();
    view->_entryParent = list;
    view->_entryTemplate = ObjectTemplate("Bare", [](Object& row) { row.AddComponent<RectTransform>(); });
    Frames(2);
    EXPECT_TRUE(view->Rows().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The row template of \"Panel\" makes no View_RankingEntry; the row is dropped."));
}

}  // namespace
}  // namespace Zorvikon::Testing
