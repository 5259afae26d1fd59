// What the front-end draws, in which order, and what a finger hits.
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Zorvikon::Testing {
namespace {

class DrawListTest : public UiTest {
protected:
    std::vector<std::string> DrawnNames()
    {
        std::vector<std::string> names;
        for (const UiDrawItem& item : Ui::DrawList(engine())) names.push_back(item.graphic->object().Name());
        return names;
    }
    std::string HitName(glm::vec2 position)
    {
        Graphic* hit = Ui::HitTest(engine(), position);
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
    EXPECT_EQ(HitName({5, 5}), "on overlay");
}

TEST_F(DrawListTest, ItemsCarryTheirScreenRectAndDrawColour)
{
    Screen::Of(engine()).SetSize(540, 960);
    Image& image = Element("icon", {100, 100}, {200, 50}).AddComponent<Image>();
    image.color = {1.0f, 0.5f, 0.0f, 1.0f};
    image.sprite = "icons/star";
    std::vector<UiDrawItem> items = Ui::DrawList(engine());
    ASSERT_EQ(items.size(), 1u);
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
    for (const Case& test : {Case{{150, 150}, "button"}, Case{{100, 100}, "button"}, Case{{50, 50}, "panel"},
                             Case{{350, 350}, "glass"}, Case{{600, 600}, ""}})
        EXPECT_EQ(HitName(test.position), test.expected) << test.position.x << "," << test.position.y;

    glass.raycastTarget = false;
    EXPECT_EQ(HitName({350, 350}), "panel");
    button.SetActive(false);
    EXPECT_EQ(HitName({150, 150}), "panel");
    canvas.SetEnabled(false);
    EXPECT_FALSE(Ui::IsOverUi(engine(), {50, 50}));
}

}  // namespace
}  // namespace Zorvikon::Testing
