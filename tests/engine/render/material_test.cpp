// Materials: named floats and texture offsets read 0 until set, keep what they were given,
// and refuse values that are not numbers.
#include <limits>

#include "engine/render/material.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

using MaterialTest = EngineTest;

// Reads come first, so the zero defaults are seen before any write, and the last written value is
// what each name must give back.
TEST_F(MaterialTest, NamedFloatsAndOffsetsReadBackWhatWasSet)
{
    Material material;
    // HasFloat is what tells an unset name from one set to 0, since GetFloat gives 0 for both.
    EXPECT_FALSE(material.HasFloat("_Fill"));
    EXPECT_EQ(material.GetFloat("_Fill"), 0.0f);
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), glm::vec2(0.0f));
    material.SetFloat("_Fill", 0.25f);
    // A second write to the same name replaces the first, so 0.75 is read back below and not 0.25.
    material.SetFloat("_Fill", 0.75f);
    material.SetFloat("_WobbleX", -0.5f);
    material.SetTextureOffset("_MainTex", {0.5f, -2.0f});
    EXPECT_TRUE(material.HasFloat("_Fill"));
    EXPECT_EQ(material.GetFloat("_Fill"), 0.75f);
    EXPECT_EQ(material.GetFloat("_WobbleX"), -0.5f);
    EXPECT_EQ(material.GetFloat("_fill"), 0.0f);  // names are exact
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), glm::vec2(0.5f, -2.0f));
}

TEST_F(MaterialTest, ValuesThatAreNotNumbersLeaveTheOldOnes)
{
    Material material;
    material.SetFloat("_Fill", 0.5f);
    material.SetTextureOffset("_MainTex", {1.0f, 1.0f});
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        material.SetFloat("_Fill", bad);
        // Only y is bad here, yet the whole offset is refused: taken one by one, x would become 0
        // and fail the check for 1 below.
        material.SetTextureOffset("_MainTex", {0.0f, bad});
    }
    EXPECT_EQ(material.GetFloat("_Fill"), 0.5f);
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), glm::vec2(1.0f, 1.0f));
    // One warning per refused call: two bad values, each given to a float and to an offset, make 2
    // x 2 = 4.
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 4u);
}

}  // namespace
}  // namespace Zorvikon::Testing
