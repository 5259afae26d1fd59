// What the front-end draws, in which order, and what a finger hits.
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Builds small canvas trees and checks the draw list and the hit test against each other and
// against expected names. Elements are added in a chosen order, because that order decides what
// lies on top. DrawnNames turns the list into names from back to front, while HitName names the
// graphic that a position reaches.
class DrawListTest : public UiTest {
protected:
    std::vector<std::string> DrawnNames()
    {
        std::vector<std::string> names;
        // Adds one name for each draw item, not for each object, so two graphics drawn on one
        // object would give its name twice.
        for (const UiDrawItem& item : Ui::DrawList(engine())) names.push_back(item.graphic->object().Name());
        return names;
    }
    std::string HitName(glm::vec2 position)
    {
        Graphic* hit = Ui::HitTest(engine(), position);
        // An empty string stands for no hit, so test elements need names of their own.
        return hit ? hit->object().Name() : "";
    }
};

TEST_F(DrawListTest, DrawOrderIsDepthFirstAndSkipsWhatIsNotOnScreen)
{
    Object& back = Element("back", {0, 0}, {500, 500});
    back.AddComponent<Image>();
    Element("back child", {0, 0}, {100, 100}, &back).AddComponent<Text>();
    Element("front", {0, 0}, {500, 500}).AddComponent<Image>();
    Object& hidden = Element("hidden", {0, 0}, {500, 500});
    hidden.AddComponent<Image>();
    Element("under hidden", {0, 0}, {10, 10}, &hidden).AddComponent<Image>();
    hidden.SetActive(false);
    Element("switched off", {0, 0}, {10, 10}).AddComponent<Image>().SetEnabled(false);
    engine().CreateObject("not under a canvas").AddComponent<Image>();

    // Parents come before their children and siblings follow in creation order. Left out are a
    // switched-off object with its child, a disabled image and an image without a canvas.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"back", "back child", "front"}));
    hidden.SetActive(true);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"back", "back child", "front", "hidden", "under hidden"}));
}

TEST_F(DrawListTest, CanvasesDrawBySortingOrder)
{
    Canvas& overlay = engine().CreateObject("overlay").AddComponent<Canvas>();
    overlay.sortingOrder = -1;
    Element("on overlay", {0, 0}, {10, 10}, &overlay.object()).AddComponent<Image>();
    Element("on main", {0, 0}, {10, 10}).AddComponent<Image>();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"on overlay", "on main"}));
    overlay.sortingOrder = 5;
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"on main", "on overlay"}));
    // Both elements cover this position, so the answer depends on the sorting order alone and must
    // match the one drawn last.
    EXPECT_EQ(HitName({5, 5}), "on overlay");
}

TEST_F(DrawListTest, ItemsCarryTheirScreenRectAndDrawColour)
{
    Screen::Of(engine()).SetSize(540, 960);
    Image& image = Element("icon", {100, 100}, {200, 50}).AddComponent<Image>();
    image.color = {1.0f, 0.5f, 0.0f, 1.0f};
    image.sprite = "icons/star";
    std::vector<UiDrawItem> items = Ui::DrawList(engine());
    // Stops here if the count is wrong, because the lines below index the first item.
    ASSERT_EQ(items.size(), 1u);
    // At this screen size each layout number is halved: position 100 becomes 50, and the size 200
    // by 50 becomes 100 by 25.
    EXPECT_EQ(items[0].screenRect, (Rect{50, 50, 100, 25}));
    EXPECT_EQ(items[0].color, image.color);
    ASSERT_NE(items[0].As<Image>(), nullptr);
    EXPECT_EQ(items[0].As<Image>()->sprite, "icons/star");
    EXPECT_EQ(items[0].As<Text>(), nullptr);
}

TEST_F(DrawListTest, HitTestTakesTheTopmostRaycastTarget)
{
    Element("panel", {0, 0}, {500, 500}).AddComponent<Image>();
    Object& button = Element("button", {100, 100}, {100, 100});
    button.AddComponent<Image>();
    Element("label", {100, 100}, {100, 100}).AddComponent<Text>();  // drawn on top, catches nothing
    Image& glass = Element("glass", {300, 300}, {100, 100}).AddComponent<Image>();
    glass.color = Color::Clear();  // invisible, but still catches fingers

    struct Case {
        glm::vec2 position;
        const char* expected;
    };
    // The button's corner at (100, 100) belongs to it. The label covers the same square but lets
    // the finger through, and (600, 600) lies outside the 500-wide panel.
    for (const Case& test : {Case{{150, 150}, "button"}, Case{{100, 100}, "button"}, Case{{50, 50}, "panel"},
                             Case{{350, 350}, "glass"}, Case{{600, 600}, ""}})
        EXPECT_EQ(HitName(test.position), test.expected) << test.position.x << "," << test.position.y;

    // No longer a raycast target, the glass passes the hit down to the panel that lies under it.
    glass.raycastTarget = false;
    EXPECT_EQ(HitName({350, 350}), "panel");
    button.SetActive(false);
    EXPECT_EQ(HitName({150, 150}), "panel");
    canvas.SetEnabled(false);
    EXPECT_FALSE(Ui::IsOverUi(engine(), {50, 50}));
}

// The hit test walks the hierarchy from the top instead of building the draw list; it must
// still name what the list, read from its last item, names at every position.
TEST_F(DrawListTest, HitTestAgreesWithTheDrawListReadFromTheTop)
{
    // The mask covers x from 100 to 500 and y from 100 to 400. Row 0 ends at y 100 and row 4
    // starts at y 480, both outside, while row 3 starts at y 360 and is cut at 400.
    Object& list = Element("list", {100, 100}, {400, 300});
    list.AddComponent<RectMask>();
    list.AddComponent<Image>();
    for (int row = 0; row < 5; ++row)  // rows run past the mask's bottom and top
        Element("row " + std::to_string(row), {-50, -100 + row * 120}, {500, 100}, &list).AddComponent<Image>();
    Object& inner = Element("inner mask", {200, 0}, {100, 400}, &list);
    inner.AddComponent<RectMask>();
    // Runs from x 200 to 500, but the inner mask leaves the part from 300 to 400, so both masks
    // must be applied together.
    Element("in inner", {-100, 50}, {300, 100}, &inner).AddComponent<Image>();
    Element("off", {0, 0}, {600, 600}, &inner).AddComponent<Image>().SetEnabled(false);
    Object& asleep = Element("asleep", {0, 0}, {600, 600}, &list);
    asleep.AddComponent<Image>();
    asleep.SetActive(false);
    Object& twice = Element("two graphics", {450, 350}, {200, 200});
    twice.AddComponent<Image>();
    // The text does not catch fingers, so the hit must fall to the image on the same object. The
    // test compares graphics and not names, which tells the two apart.
    twice.AddComponent<Text>().raycastTarget = false;
    Object& nested = Element("nested canvas", {600, 0}, {200, 200});
    nested.AddComponent<Canvas>();
    Element("in nested", {50, 50}, {100, 100}, &nested).AddComponent<Image>();
    Canvas& behind = engine().CreateObject("behind").AddComponent<Canvas>();
    behind.sortingOrder = -2;
    Element("backdrop", {0, 0}, {1080, 1920}, &behind.object()).AddComponent<Image>();
    Canvas& front = engine().CreateObject("front").AddComponent<Canvas>();
    front.sortingOrder = 3;
    Element("popup", {500, 100}, {150, 150}, &front.object()).AddComponent<Image>();

    // The grid has 37 by 25 = 925 positions. Steps of 25 land exactly on many edges, such as the
    // mask's sides at 100 and 500, so edge handling is compared too.
    for (float x = 0.0f; x <= 900.0f; x += 25.0f)
        for (float y = 0.0f; y <= 600.0f; y += 25.0f) {
            const std::vector<UiDrawItem> items = Ui::DrawList(engine());
            const Graphic* expected = nullptr;
            // Goes from the last drawn item backwards and ends at the first that takes the finger,
            // which is the topmost one.
            for (auto item = items.rbegin(); item != items.rend() && !expected; ++item)
                if (item->graphic->raycastTarget && item->Reaches({x, y})) expected = item->graphic;
            // An ASSERT ends the test at the first position that differs, so one mistake does not
            // fill the output with hundreds of lines.
            ASSERT_EQ(Ui::HitTest(engine(), {x, y}), expected) << x << "," << y;
        }
    // The layout above puts every kind of answer somewhere on the grid.
    for (const auto& [position, name] : std::vector<std::pair<glm::vec2, std::string>>{
             {{125, 150}, "row 1"}, {{375, 200}, "in inner"}, {{210, 300}, "row 2"}, {{120, 110}, "list"},
             {{600, 500}, "two graphics"}, {{700, 100}, "in nested"}, {{550, 150}, "popup"}, {{50, 50}, "backdrop"}})
        EXPECT_EQ(HitName(position), name) << position.x << "," << position.y;
}

}  // namespace
}  // namespace Zorvikon::Testing
