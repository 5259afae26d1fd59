// Palettes applied to the slots of colour changers, drawn at random or set.
#include "visuals/view_color_changer.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"
#include "visuals/color_data.h"
#include "visuals/manager_color_changer.h"

namespace Zorvikon::Testing {
namespace {

using ColorChanger::ColoObject;
using ColorChanger::Manager_ColorChanger;
using ColorChanger::View_ColorChanger;

// Builds views with coloured slots and checks which palette reaches which widget. In its first
// frame a random view asks the engine's manager for a palette and falls back on its own when it
// gets none; a view that is not random uses its own. Each slot then looks its label up and writes
// the result to its object. Palette and View supply matching "ui" and "ink" labels, and the
// manager and its palettes have to be set up before that first frame.
std::shared_ptr<Data_ColorData> Palette(Color ui, Color ink)
{
    auto palette = std::make_shared<Data_ColorData>();
    palette->colorDataList = {{"ui", ui}, {"ink", ink}};
    return palette;
}

class ViewColorChangerTest : public EngineTest {
protected:
    // No palette in these tests holds this grey, so a widget that still shows it was not touched.
    const Color kGrey{0.3f, 0.3f, 0.3f, 1.0f};

    // A view with an image slot "ui" and a text slot "ink".
    View_ColorChanger& View(const std::string& name, std::shared_ptr<Data_ColorData> palette, bool random)
    {
        Object& root = engine().CreateObject(name);
        Object& background = engine().CreateObject(name + " background", &root);
        background.AddComponent<Image>().color = kGrey;
        Object& label = engine().CreateObject(name + " label", &root);
        label.AddComponent<Text>().color = kGrey;
        auto& view = root.AddComponent<View_ColorChanger>();
        // Set after the component is added and applied in the next frame, which leaves tests time
        // to change the slots first.
        view._colorData = std::move(palette);
        view._getRandomColor = random;
        // Both slots have the image type although the second object carries a Text: an image slot
        // colours either widget.
        view._objectsToChangeColor = {{"ui", ColoObject::Type::image, &background},
                                      {"ink", ColoObject::Type::image, &label}};
        return view;
    }
    static Color ImageColor(const View_ColorChanger& view)
    {
        // Slot 0 is the image and slot 1 the text only as View lays them out; a test that puts
        // slots in front has to use other positions.
        return view._objectsToChangeColor[0].objectReference()->GetComponent<Image>()->color;
    }
    static Color TextColor(const View_ColorChanger& view)
    {
        return view._objectsToChangeColor[1].objectReference()->GetComponent<Text>()->color;
    }
};

TEST_F(ViewColorChangerTest, RandomViewsGetDistinctPalettesUntilNoneIsLeft)
{
    auto& manager = engine().CreateObject("colours").AddComponent<Manager_ColorChanger>();
    manager._colorsData = {Palette(Color::Red(), Color::Black()), Palette(Color::Green(), Color::Black()),
                           Palette(Color::Blue(), Color::Black())};
    const auto own = Palette(Color::Yellow(), Color::White());
    std::vector<View_ColorChanger*> views;
    // These views have no palette of their own, so whatever they end up with came from the
    // manager.
    for (int i = 0; i < 3; ++i) views.push_back(&View("view " + std::to_string(i), nullptr, true));
    View_ColorChanger& fourth = View("fourth", own, true);
    View_ColorChanger& bare = View("bare", nullptr, true);
    // Five views draw from three palettes in this frame. The views are expected to draw in the
    // order they were made, which leaves the last two without one.
    Frames(1);

    std::set<std::shared_ptr<Data_ColorData>> drawn;
    for (View_ColorChanger* view : views) {
        // Stops here on a null palette, which the lines below would dereference.
        ASSERT_NE(view->colorData(), nullptr);
        drawn.insert(view->colorData());
        EXPECT_EQ(ImageColor(*view), view->colorData()->GetColorData("ui")->color());
        // The three managed palettes share black for "ink", so this holds whichever one was drawn.
        EXPECT_EQ(TextColor(*view), Color::Black());
    }
    EXPECT_EQ(drawn.size(), 3u);
    // One warning for the fourth view and one for the bare one.
    EXPECT_EQ(log.Count(LogLevel::Warning, "No Colors Available!!!"), 2u);
    EXPECT_EQ(fourth.colorData(), own);  // keeps its own palette, applied
    EXPECT_EQ(ImageColor(fourth), Color::Yellow());
    EXPECT_EQ(bare.colorData(), nullptr);  // no palette: unchanged
    EXPECT_EQ(ImageColor(bare), kGrey);
}

TEST_F(ViewColorChangerTest, WithoutAManagerARandomViewKeepsItsOwnPalette)
{
    // No manager exists in this engine, so the draw has nowhere to go and the view's own palette
    // is applied.
    View_ColorChanger& view = View("view", Palette(Color::Red(), Color::Blue()), true);
    Frames(1);
    EXPECT_EQ(ImageColor(view), Color::Red());
    EXPECT_EQ(TextColor(view), Color::Blue());
}

TEST_F(ViewColorChangerTest, AMissingLabelTurnsMagentaWithAnErrorPerSlot)
{
    auto palette = std::make_shared<Data_ColorData>();
    // Neither "ui" nor "ink" is in this palette, so both slots miss.
    palette->colorDataList = {{"other", Color::Green()}};
    View_ColorChanger& view = View("view", palette, false);
    Frames(1);
    EXPECT_EQ(ImageColor(view), View_ColorChanger::kMissingLabelColor);
    // Written out as numbers to pin the constant, which the line above only compares with itself
    // by name.
    EXPECT_EQ(TextColor(view), (Color{1.0f, 0.0f, 0.97f, 1.0f}));
    EXPECT_EQ(log.Count(LogLevel::Error, "Label not found or incorrect"), 2u);
}

TEST_F(ViewColorChangerTest, ASlotWithoutItsObjectOrWidgetIsSkippedAndTheOthersApplied)
{
    View_ColorChanger& view = View("view", Palette(Color::Red(), Color::Blue()), false);
    Object& plain = engine().CreateObject("plain");
    Object& gone = engine().CreateObject("gone");
    // Placed in front of the two good slots, so stopping at the first bad one would leave the good
    // ones unpainted.
    view._objectsToChangeColor.insert(view._objectsToChangeColor.begin(),
                                      {{"ui", ColoObject::Type::image, nullptr},
                                       {"ui", ColoObject::Type::image, &plain},
                                       {"ui", ColoObject::Type::sprite, &plain},
                                       {"ui", ColoObject::Type::image, &gone}});
    engine().Destroy(gone);
    Frames(1);  // gone at the end of the frame
    // The first frame already applied the colours while the object still existed, and logged its
    // own warnings. After clearing, the counts below belong to the single ApplyColors call.
    log.Clear();
    view.ApplyColors();
    // Four slots now stand in front, so View's image and text have moved from positions 0 and 1 to
    // 4 and 5.
    EXPECT_EQ(view._objectsToChangeColor[4].objectReference()->GetComponent<Image>()->color, Color::Red());
    EXPECT_EQ(view._objectsToChangeColor[5].objectReference()->GetComponent<Text>()->color, Color::Blue());
    // Two slots count here: the one that never had an object and the one whose object was
    // destroyed.
    EXPECT_EQ(log.Count(LogLevel::Warning, "The colour slot \"ui\" of \"view\" has no object; it is skipped."), 2u);
    // The same plain object fails twice with different words, because the message names the widget
    // that the slot's type needs.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The colour slot \"ui\" of \"view\" names \"plain\", which has no UI image or text; it is skipped."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The colour slot \"ui\" of \"view\" names \"plain\", which has no sprite renderer; it is skipped."));
}

TEST_F(ViewColorChangerTest, ModelsTakeTheirLabelsMaterialAndAMissingLabelLeavesTheDefault)
{
    auto palette = std::make_shared<Data_ColorData>();
    Material blue;
    blue.color = Color::Blue();
    palette->colorDataList = {{"body", blue}};
    Object& root = engine().CreateObject("model");
    auto& body = engine().CreateObject("body", &root).AddComponent<MeshRenderer>();
    auto& hat = engine().CreateObject("hat", &root).AddComponent<MeshRenderer>();
    // Red to begin with, so a reset to the default material can be told from a slot left alone.
    hat.material.color = Color::Red();
    auto& view = root.AddComponent<View_ColorChanger>();
    view._colorData = palette;
    // The last slot names the root, which has no mesh renderer while its children do, so it also
    // shows that children are not searched.
    view._objectsToChangeColor = {{"body", ColoObject::Type::model, &body.object()},
                                  {"hat", ColoObject::Type::model, &hat.object()},
                                  {"body", ColoObject::Type::model, &root}};
    Frames(1);
    EXPECT_EQ(body.material.color, Color::Blue());
    // A model slot with a missing label logs the error but takes a default material, not the
    // magenta used for widgets.
    EXPECT_EQ(hat.material.color, Material{}.color);
    EXPECT_EQ(log.Count(LogLevel::Error, "Label not found or incorrect"), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The colour slot \"body\" of \"model\" names \"model\", which has no mesh renderer; it is skipped."));
}

TEST_F(ViewColorChangerTest, AChosenPaletteReplacesTheRandomDrawAndIsAppliedAtOnce)
{
    auto& manager = engine().CreateObject("colours").AddComponent<Manager_ColorChanger>();
    manager._colorsData = {Palette(Color::Red(), Color::Black())};
    View_ColorChanger& view = View("view", nullptr, true);
    // The view draws the manager's only palette here, so a second draw would find none left.
    Frames(1);
    const auto chosen = Palette(Color::Cyan(), Color::White());
    view.ChangeColorData(chosen);
    // Choosing a palette switches the random draw off; otherwise the next ApplyColors would ask
    // the manager again.
    EXPECT_FALSE(view._getRandomColor);
    EXPECT_EQ(view.colorData(), chosen);
    EXPECT_EQ(ImageColor(view), Color::Cyan());
    view.ApplyColors();  // no second draw
    EXPECT_EQ(view.colorData(), chosen);
    // Still the one position from the first frame: replacing the drawn palette does not give it
    // back to the manager.
    EXPECT_EQ(manager.usedColorIds().size(), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
