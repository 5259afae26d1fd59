// Palettes read from their authored form, and label lookups.
#include "visuals/color_data.h"

#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using ColorDataTest = EngineTest;

// Feeds JSON literals to the palette loader and checks the entries that come out, then looks
// labels up in a palette built in code. A good document becomes a list with one entry per object,
// with defaults for whatever an entry leaves out. A document with a fault gives null and one
// message that names the place, so a caller has to test the result before using it.
TEST_F(ColorDataTest, AnAuthoredPaletteReadsEveryField)
{
    auto palette = Data_ColorData::LoadFromJson(nlohmann::json::parse(R"({"colorDataList": [
        {"label": "ui", "color": "#FF8000", "weight": 3},
        {"label": "ink", "color": "#00000080", "type": "material"},
        {},
        {"label": "body", "type": "material", "material": {"color": "#3A8FD9"}}
    ]})"));
    ASSERT_NE(palette, nullptr);
    // The empty object counts as an entry too, filled with defaults.
    ASSERT_EQ(palette->colorDataList.size(), 4u);
    // The nested colour has six digits, so its alpha is 1; 0x3A is 58, giving a red of 58/255.
    EXPECT_EQ(palette->colorDataList[3].material().color, (Color{0x3A / 255.0f, 0x8F / 255.0f, 0xD9 / 255.0f, 1.0f}));
    // An entry that names no material holds a default one, so material() can be read whatever the
    // entry's type is.
    EXPECT_EQ(palette->colorDataList[0].material().color, Material{}.color);
    const SerializableColorData& ui = palette->colorDataList[0];
    EXPECT_EQ(ui.label(), "ui");
    // 0x80 is 128, so the green is 128/255, a little over one half.
    EXPECT_EQ(ui.color(), (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(ui.weight(), 3);
    // The entry names no type, and plain colour is the default.
    EXPECT_EQ(ui.ColorType(), SerializableColorData::colorType::color);
    // With eight digits the last pair is the alpha: 80 gives 128/255.
    EXPECT_EQ(palette->colorDataList[1].color().a, 128.0f / 255.0f);
    EXPECT_EQ(palette->colorDataList[1].ColorType(), SerializableColorData::colorType::material);
    EXPECT_EQ(palette->colorDataList[2].label(), "");
    EXPECT_EQ(palette->colorDataList[2].color(), SerializableColorData::kDefaultColor);
}

TEST_F(ColorDataTest, APaletteWithAFaultIsRejectedWholeWithWhereItIs)
{
    struct Case {
        const char* json;
        const char* error;
    };
    // Positions in the messages count from 0, and a fault in the second entry rejects the sound
    // first one with it. "#12345" is too short, while "#12345G" has the right length but a wrong
    // digit. The weight is 2^64 - 5: cut down to 32 bits it would pass as -5, so its range has to
    // be checked before it is narrowed.
    for (const Case& test : {
             Case{R"([])", "The palette is rejected: it must be an object with only the list \"colorDataList\"."},
             Case{R"({"colorDataList": [], "more": 1})", "The palette is rejected: it must be an object with only the list \"colorDataList\"."},
             Case{R"({"colorDataList": [1]})", "The palette is rejected: colorDataList[0] must be an object."},
             Case{R"({"colorDataList": [{}, {"color": "#12345"}]})", "The palette is rejected: colorDataList[1].color must read \"#RRGGBB\" or \"#RRGGBBAA\"."},
             Case{R"({"colorDataList": [{"color": "#12345G"}]})", "The palette is rejected: colorDataList[0].color must read \"#RRGGBB\" or \"#RRGGBBAA\"."},
             Case{R"({"colorDataList": [{"weight": 18446744073709551611}]})", "The palette is rejected: colorDataList[0].weight is not a label, colour, material, 32-bit weight or type."},
             Case{R"({"colorDataList": [{"material": {"color": "blue"}}]})", "The palette is rejected: colorDataList[0].material.color must read \"#RRGGBB\" or \"#RRGGBBAA\"."},
             Case{R"({"colorDataList": [{"material": {"shine": 1}}]})", "The palette is rejected: colorDataList[0].material is not a label, colour, material, 32-bit weight or type."},
             Case{R"({"colorDataList": [{"type": "glitter"}]})", "The palette is rejected: colorDataList[0].type is not a label, colour, material, 32-bit weight or type."},
             Case{R"({"colorDataList": [{"label": 7}]})", "The palette is rejected: colorDataList[0].label is not a label, colour, material, 32-bit weight or type."},
         }) {
        // Some cases expect the same message, so one left over from the case before could pass for
        // this one.
        log.Clear();
        EXPECT_EQ(Data_ColorData::LoadFromJson(nlohmann::json::parse(test.json)), nullptr) << test.json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, test.error)) << test.json;
    }
}

TEST_F(ColorDataTest, TheFirstEntryOfALabelWinsAndLabelsMatchExactly)
{
    Data_ColorData palette;
    // Two entries share "ui" and a third differs only in case, so the order and the exact match
    // can both be seen.
    palette.colorDataList = {{"ui", Color::Red()}, {"UI", Color::Green()}, {"ui", Color::Blue()}};
    ASSERT_NE(palette.GetColorData("ui"), nullptr);
    EXPECT_EQ(palette.GetColorData("ui")->color(), Color::Red());
    EXPECT_EQ(palette.GetColorData("UI")->color(), Color::Green());
    // A trailing space is enough to miss; labels are not trimmed.
    EXPECT_EQ(palette.GetColorData("ui "), nullptr);
}

}  // namespace
}  // namespace Zorvikon::Testing
