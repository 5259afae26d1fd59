// Colour comparison, angle and vector helpers, and destroying children.
#include <cmath>

#include "core/extensions.h"
#include "tests/support/engine_fixture.h"

namespace Zorvikon::Testing {
namespace {

// Most helpers here are plain functions checked against tables of inputs and expected results,
// without an engine. Destroying children is the exception: it takes effect at the end of a frame,
// so that test uses the engine fixture and steps it once.
TEST(ExtensionColor, ComparesRedGreenAndBlueWithinTheTolerance)
{
    struct Case {
        Color a;
        Color b;
        float tolerance;
        bool equal;
    };
    // The bound is inclusive, and every channel has to pass by itself: a difference of 0.05 in
    // blue or green alone fails at 0.04, while the same green difference passes at 0.1.
    const Case cases[] = {
        {{0.2f, 0.4f, 0.6f, 1.0f}, {0.2f, 0.4f, 0.6f, 0.0f}, 0.04f, true},  // alpha is ignored
        {{0.04f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, 0.04f, true},  // the bound counts as equal
        {{0.0f, 0.04f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, 0.04f, true},
        {{0.0f, 0.0f, 0.05f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, 0.04f, false},
        {{0.5f, 0.5f, 0.5f, 1.0f}, {0.5f, 0.45f, 0.5f, 1.0f}, 0.04f, false},
        {{0.5f, 0.5f, 0.5f, 1.0f}, {0.5f, 0.45f, 0.5f, 1.0f}, 0.1f, true},
        {{0.5f, 0.5f, 0.5f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}, 0.0f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extension_Color::ColorEquals(c.a, c.b, c.tolerance), c.equal);
        // Swapping the colours must not change the answer, so a signed difference would fail here.
        EXPECT_EQ(Extension_Color::ColorEquals(c.b, c.a, c.tolerance), c.equal);
    }
    // Leaves the tolerance to its default, which has to allow differences of 0.03 in either
    // direction.
    EXPECT_TRUE(Extension_Color::ColorEquals({0.3f, 0.3f, 0.3f, 1.0f}, {0.33f, 0.27f, 0.3f, 0.5f}));
}

TEST(ExtensionFloat, TurnsDegreesIntoUnitVectorsInTheirPlanes)
{
    struct Case {
        float degrees;
        float cosine;
        float sine;
    };
    for (const Case c : {Case{0.0f, 1.0f, 0.0f}, Case{90.0f, 0.0f, 1.0f}, Case{180.0f, -1.0f, 0.0f},
                         Case{-90.0f, 0.0f, -1.0f}, Case{45.0f, std::sqrt(0.5f), std::sqrt(0.5f)}}) {
        glm::vec3 spatial = Extension_Float::GetVectorFromAngle3D(c.degrees);
        glm::vec3 flat = Extension_Float::GetVectorFromAngle2D(c.degrees);
        // The unused axis must be exactly zero. The others get a margin, because in floats the
        // cosine of 90 degrees is not exactly 0.
        EXPECT_EQ(spatial.x, 0.0f);
        EXPECT_NEAR(spatial.y, c.cosine, 1e-6f) << c.degrees;
        EXPECT_NEAR(spatial.z, c.sine, 1e-6f) << c.degrees;
        EXPECT_NEAR(flat.x, c.cosine, 1e-6f) << c.degrees;
        EXPECT_NEAR(flat.y, c.sine, 1e-6f) << c.degrees;
        EXPECT_EQ(flat.z, 0.0f);
    }
}

TEST(ExtensionVector3, AbsTakesEachComponent)
{
    EXPECT_EQ(Extension_Vector3::Abs({-1.5f, 0.0f, 2.0f}), glm::vec3(1.5f, 0.0f, 2.0f));
    // Negative and positive zero compare equal, so this does not check the sign of a zero.
    EXPECT_EQ(Extension_Vector3::Abs({-0.0f, -3.0f, -4.0f}), glm::vec3(0.0f, 3.0f, 4.0f));
}

TEST(ExtensionVector3, AnglesOfDirectionsLieInZeroTo360)
{
    struct Case {
        glm::vec3 dir;
        float degrees;
    };
    // Angles run anticlockwise from +x and never come out negative: (0, -1) is 270 and not -90,
    // and (1, -1) is 315. Length and z play no part, so (1, 1, 7) is 45, and a vector with no x or
    // y gives 0.
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f}, 0.0f},     {{0.0f, -1.0f, 0.0f}, 270.0f}, {{0.0f, 5.0f, 0.0f}, 90.0f},
        {{-2.0f, 0.0f, 0.0f}, 180.0f},  {{1.0f, 1.0f, 7.0f}, 45.0f},   {{1.0f, -1.0f, 0.0f}, 315.0f},
        {{0.0f, 0.0f, 0.0f}, 0.0f},     {{0.0f, 0.0f, 3.0f}, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Extension_Vector3::GetAngleFromVector(c.dir), c.degrees, 1e-3f);
}

TEST(ExtensionVector3, ANonFiniteDirectionIsALoggedZero)
{
    // Has to exist before the call so that it catches the warning.
    LogCapture log;
    // A NaN would otherwise spread into whatever is computed from the angle.
    EXPECT_EQ(Extension_Vector3::GetAngleFromVector({std::nanf(""), 1.0f, 0.0f}), 0.0f);
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 1u);
}

class ExtensionTransformTest : public EngineTest {};

TEST_F(ExtensionTransformTest, DestroyChildrenTakesEveryChildAtTheEndOfTheFrame)
{
    Object& parent = engine().CreateObject("parent");
    // Handles can still be asked after their object is gone, which plain references could not.
    Handle<Object> first(engine().CreateObject("first", &parent));
    Handle<Object> second(engine().CreateObject("second", &parent));
    Handle<Object> grandchild(engine().CreateObject("grandchild", second.Get()));
    Handle<Object> outsider(engine().CreateObject("outsider"));
    Extension_Transform::DestroyChildren(parent.transform());
    // Nothing is destroyed during the call itself, so callers may go on using the children until
    // the frame ends.
    EXPECT_TRUE(first.IsAlive());
    Frames(1);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_FALSE(second.IsAlive());
    // Goes down with its parent, although only direct children were named.
    EXPECT_FALSE(grandchild.IsAlive());
    EXPECT_TRUE(outsider.IsAlive());
    EXPECT_TRUE(parent.Children().empty());
}

TEST(ExtensionFinger, EveryTouchIsOnTheEditorScreen)
{
    Finger finger;
    // Far outside any screen, so a check of the position would fail.
    finger.ScreenPosition = {-50.0f, 99999.0f};
    EXPECT_TRUE(Extension_Finger::IsTouchOnEditorScreen(finger));
}

}  // namespace
}  // namespace Zorvikon::Testing
