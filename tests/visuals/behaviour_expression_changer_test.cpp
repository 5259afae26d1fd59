// Expressions by objects (one shown, the others off, colours set and tweened) and by blend
// shapes (the new one fading in on every head while those showing fade out), the default
// forms, and names that match nothing.
#include <memory>

#include "engine/render/skinned_mesh_renderer.h"
#include "tests/support/engine_fixture.h"
#include "visuals/behaviour_expression_changer.h"

namespace Zorvikon::Testing {
namespace {

// The three colours differ in every channel, so a check cannot mistake one for another.
constexpr Color kSkin{0.9f, 0.7f, 0.6f, 1.0f};
constexpr Color kHappy{1.0f, 0.8f, 0.2f, 1.0f};
constexpr Color kSad{0.3f, 0.4f, 0.9f, 1.0f};
// 0.2 seconds are 12 frames of a sixtieth. The tests run 13 to be past the end, even if the summed
// frame times fall just short of it.
constexpr float kTween = 0.2f;

class ExpressionChangerTest : public EngineTest {
protected:
    // Builds a head with three children: the default object, which is on, and two faces, which are
    // off. All the renderers start in the skin colour, so any other colour a test sees was set by
    // the changer.
    ExpressionChangerTest()
    {
        Object& head = engine().CreateObject("Head");
        character = &head.AddComponent<MeshRenderer>();
        character->material.color = kSkin;
        changer = &head.AddComponent<Behaviour_ExpressionChanger>();
        changer->_changeMaterialColor = true;
        changer->_materialColorAnimDuration = kTween;
        changer->_blenshapeAnimAnimDuration = kTween;
        changer->_characterDefaultRenderer = character;
        standard = &engine().CreateObject("Neutral", &head);
        for (const auto& [name, color] : {std::pair("Happy", kHappy), std::pair("Sad", kSad)}) {
            Object& face = engine().CreateObject(name, &head);
            face.SetActive(false);
            auto& look = face.AddComponent<MeshRenderer>();
            look.material.color = kSkin;
            // The colour in the entry is where the expression leads, not what the face wears now.
            changer->_expressionsObject.emplace_back(name, &face, &look, color);
        }
        changer->_defaultExpression = standard;
        changer->ExpressionChange.AddListener([this] { ++changes; });
        changer->ExpressionChangeDefault.AddListener([this] { ++defaults; });
        // The first frame comes after the fields above are set, so the component does not run with
        // them unset.
        Frames(1);
    }

    // Dereferences the result of the search, so the name must be that of a child of the head:
    // Neutral, Happy or Sad.
    Object& Face(const char* name) const { return *head().FindChild(name); }
    Object& head() const { return changer->object(); }
    Color ColorOf(const char* name) const { return Face(name).GetComponent<MeshRenderer>()->material.color; }

    MeshRenderer* character = nullptr;
    Behaviour_ExpressionChanger* changer = nullptr;
    Object* standard = nullptr;
    int changes = 0;
    int defaults = 0;
};

TEST_F(ExpressionChangerTest, AnObjectExpressionShowsAloneWithItsColours)
{
    changer->ChangeExpressionObject("Happy");
    EXPECT_EQ(changer->activeExpression(), "Happy");
    EXPECT_TRUE(Face("Happy").ActiveSelf());
    EXPECT_FALSE(standard->ActiveSelf());
    EXPECT_EQ(character->material.color, kHappy);  // at once
    EXPECT_EQ(ColorOf("Happy"), kSkin);            // tweened
    // The event has fired although no frame has run since the call.
    EXPECT_EQ(changes, 1);
    Frames(13);
    EXPECT_EQ(ColorOf("Happy"), kHappy);

    // No frame follows this call, so the checks below see what the call itself changes.
    changer->ChangeExpressionObject("Sad");
    EXPECT_FALSE(Face("Happy").ActiveSelf());
    EXPECT_EQ(ColorOf("Happy"), kSkin);  // the others go back to the default colour
    EXPECT_TRUE(Face("Sad").ActiveSelf());
    EXPECT_EQ(character->material.color, kSad);
}

TEST_F(ExpressionChangerTest, TheDefaultShowsTheDefaultObjectAndTweensTheCharacterBack)
{
    changer->ChangeExpressionObject("Happy");
    Frames(13);
    changer->ChangeExpressionObjectDefault();
    EXPECT_EQ(changer->activeExpression(), "Default");
    EXPECT_TRUE(standard->ActiveSelf());
    EXPECT_FALSE(Face("Happy").ActiveSelf());
    EXPECT_EQ(ColorOf("Happy"), kSkin);
    // Unlike the face, which is back in its skin colour already, the character keeps the old
    // colour until frames run.
    EXPECT_EQ(character->material.color, kHappy);
    Frames(13);
    EXPECT_EQ(character->material.color, kSkin);
    EXPECT_EQ(defaults, 1);
}

TEST_F(ExpressionChangerTest, AnObjectExpressionNamedNothingChangesNothing)
{
    changer->ChangeExpressionObject("Happy");
    // This must not undo the expression shown: the name, the face and the count of changes stay as
    // the first call left them.
    changer->ChangeExpressionObject("Surprised");
    EXPECT_EQ(changer->activeExpression(), "Happy");
    EXPECT_TRUE(Face("Happy").ActiveSelf());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "no expression object named \"Surprised\""), 1u);
}

// Heads with the shapes "Smile" (0), "Frown" (1) and "Wow" (2).
class BlendShapeExpressionTest : public ExpressionChangerTest {
protected:
    // The base constructor has already made the changer and run a frame, so the blend-shape fields
    // are filled in after that frame.
    BlendShapeExpressionTest()
    {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{0, 0, 0}};
        // Each shape has one offset for the mesh's one vertex. The tests read weights only, so the
        // geometry can be this small.
        for (const char* shape : {"Smile", "Frown", "Wow"}) mesh->blendShapes.push_back({shape, {{0, 1, 0}}});
        for (int i = 0; i < 2; ++i) {
            auto& face = engine().CreateObject("Face mesh").AddComponent<SkinnedMeshRenderer>();
            // Both heads share the mesh, but each renderer has weights of its own, so a fade that
            // reached only one head would show.
            face.customMesh = mesh;
            changer->_headSkinnedMeshs.emplace_back(&face);
        }
        changer->_meshToChangeMaterial = character;
        // The number is the index of the shape in the mesh. "Wow" is a shape there but has no
        // entry here, which the test of unmatched names relies on.
        changer->_expressionsBlendShape = {{"Smile", 0, kHappy}, {"Frown", 1, kSad}};
    }

    // The weights of every head's three shapes, which must agree across heads.
    std::array<float, 3> Weights() const
    {
        std::array<float, 3> weights{};
        for (std::size_t i = 0; i < 3; ++i) {
            weights[i] = changer->_headSkinnedMeshs[0]->GetBlendShapeWeight(static_cast<int>(i));
            // Checked in the helper, so every look at the weights also compares the second head
            // with the first.
            EXPECT_EQ(changer->_headSkinnedMeshs[1]->GetBlendShapeWeight(static_cast<int>(i)), weights[i]);
        }
        return weights;
    }
};

TEST_F(BlendShapeExpressionTest, TheNewShapeFadesInWhileTheShownOneFadesOut)
{
    changer->ChangeExpressionBlendShape("Smile");
    Frames(6);  // half way
    // A linear fade would be near 50 after 6 of its 12 frames; the wide range leaves room for an
    // eased one.
    EXPECT_GT(Weights()[0], 20.0f);
    EXPECT_LT(Weights()[0], 100.0f);
    Frames(7);
    EXPECT_EQ(Weights(), (std::array<float, 3>{100, 0, 0}));
    EXPECT_EQ(character->material.color, kHappy);

    changer->ChangeExpressionBlendShape("Frown");
    Frames(6);
    // Both shapes are partly on at the same moment, so the fades overlap instead of following each
    // other.
    EXPECT_GT(Weights()[0], 0.0f);
    EXPECT_GT(Weights()[1], 0.0f);
    Frames(7);
    EXPECT_EQ(Weights(), (std::array<float, 3>{0, 100, 0}));
    EXPECT_EQ(character->material.color, kSad);
    // One event for each named expression. The return to the default is counted in defaults.
    EXPECT_EQ(changes, 2);

    changer->ChangeExpressionBlendShapeDefault();
    Frames(13);
    EXPECT_EQ(Weights(), (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(character->material.color, kSkin);
    EXPECT_EQ(changer->activeExpression(), "Default");
    EXPECT_EQ(defaults, 1);
}

TEST_F(BlendShapeExpressionTest, TheShapeAlreadyShownFadesOutAndInTogetherAndEndsShown)
{
    changer->ChangeExpressionBlendShape("Frown");
    Frames(13);
    changer->ChangeExpressionBlendShape("Frown");
    Frames(1);
    EXPECT_LT(Weights()[1], 100.0f);  // both tweens write to the shape
    Frames(12);
    // Ends at 100 only because the fade-in has the last word; if the fade-out wrote last, the
    // shape would end at 0.
    EXPECT_EQ(Weights(), (std::array<float, 3>{0, 100, 0}));
}

TEST_F(BlendShapeExpressionTest, ANameThatMatchesNoneShowsShapeZeroAndTweensTheColourToClearBlack)
{
    // Starts from a shown shape and a set colour, so the checks can tell that the unmatched name
    // still fades out the one and replaces the other.
    changer->ChangeExpressionBlendShape("Frown");
    Frames(13);
    changer->ChangeExpressionBlendShape("Wow");
    Frames(13);
    // The name is taken over although it matches no entry, while the object form keeps the old
    // name in that case.
    EXPECT_EQ(changer->activeExpression(), "Wow");
    // The mesh has "Wow" at index 2, yet shape 0 comes on: names are looked up among the
    // expressions, not in the mesh. A miss acts like an entry with index 0 and a colour of four
    // zeros.
    EXPECT_EQ(Weights(), (std::array<float, 3>{100, 0, 0}));
    EXPECT_EQ(character->material.color, Color::Clear());
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "no blend-shape expression named \"Wow\""), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
