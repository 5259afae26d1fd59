// The like effect: a "+N" copy of the text template and one or N particle copies per selfie.
#include "game/view_like_effect.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "upgrade_chain_fixture.h"

namespace Zorvikon::Glowpost {
namespace {

class ViewLikeEffectTest : public Testing::UpgradeChainTest {
protected:
    // Builds a chain of one upgrade that carries the likes per selfie, then the view. The view
    // stands away from the origin at (10, 20, 0), so a copy left at the origin would be noticed.
    // The particle cap is not set here; a test sets it before SpawnText().
    View_GLP_LikeEffect& Build(bool multiplyByLikes, std::int32_t likesPerSelfie)
    {
        BuildChain({{"look_0", 0.0f, likesPerSelfie}});
        Frames(1);  // the store replays the use of the selected upgrade: the likes per selfie
        Engine::BuildScope build(engine());
        Object& object = engine().CreateObject("Like Effect");
        object.transform().SetPosition({10.0f, 20.0f, 0.0f});
        auto& view = object.AddComponent<View_GLP_LikeEffect>();
        view._multiplyByLikes = multiplyByLikes;
        view._text = ObjectTemplate("Like Text", [](Object& root) {
            auto& rect = root.AddComponent<RectTransform>();
            rect.anchoredPosition = {0.0f, 120.0f};
            root.AddComponent<Text>();
        });
        view._likeParticle = ObjectTemplate("Heart", [](Object& root) { root.AddComponent<Image>().sprite = "heart"; });
        return view;
    }

    // Looks at direct children only and relies on a copy bearing its template's name.
    std::vector<Object*> CopiesNamed(const Object& parent, const std::string& name) const
    {
        std::vector<Object*> found;
        for (Object* child : parent.Children())
            if (child->Name() == name) found.push_back(child);
        return found;
    }
};

TEST_F(ViewLikeEffectTest, ShowsPlusTheLikesPerSelfieAndOneParticlePerLikeUpToTheCapWhenMultiplied)
{
    struct Case {
        bool multiply;
        std::int32_t likes;
        std::size_t particles;
        const char* text;
        int cap = 0;
    };
    // Without multiplying there is one particle whatever the likes. With it the count is the size
    // of the number, so -2 gives 2 particles, while the text puts a plus before the number as it
    // is: "+-2". A cap of 0 sets no limit, as 3 likes give 3 particles; a cap of 12 cuts 12345 to
    // 12 but leaves 5 alone. The text shows the full likes, uncapped.
    for (Case c : {Case{true, 3, 3, "+3"}, Case{false, 3, 1, "+3"}, Case{true, 0, 0, "+0"}, Case{true, -2, 2, "+-2"},
                   Case{true, 12345, 12, "+12.3K", 12}, Case{true, 5, 5, "+5", 12}}) {
        SCOPED_TRACE(c.text);
        // Starts each case without the chain and view of the last one, so the likes come from this
        // case's upgrade alone.
        Restart();
        View_GLP_LikeEffect& view = Build(c.multiply, c.likes);
        view._maxParticles = c.cap;
        view.SpawnText();

        std::vector<Object*> texts = CopiesNamed(view.object(), "Like Text");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->GetComponent<Text>()->text, c.text);
        // The copy keeps the template's own placement under the view.
        EXPECT_EQ(texts[0]->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(0.0f, 120.0f));

        std::vector<Object*> hearts = CopiesNamed(view.object(), "Heart");
        ASSERT_EQ(hearts.size(), c.particles);
        // Particles appear at the view's own world position, unlike the text, which keeps its
        // template's offset.
        for (Object* heart : hearts) EXPECT_EQ(heart->transform().Position(), glm::vec3(10.0f, 20.0f, 0.0f));
    }
}

TEST_F(ViewLikeEffectTest, UnsetTemplatesShowNothingAndATextTemplateWithoutTextIsALoggedSkip)
{
    View_GLP_LikeEffect& view = Build(true, 3);
    view._likeParticle = {};
    view._text = ObjectTemplate("Empty Text", [](Object&) {});
    view.SpawnText();
    // The one child is the text copy: it is made even though it has no widget to write to. The
    // unset particle template adds none, although three likes would call for three.
    EXPECT_EQ(view.object().Children().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The like text template \"Empty Text\" has no text widget; the copy shows nothing."));
}

}  // namespace
}  // namespace Zorvikon::Glowpost
