// Ghost trails: a still copy of the model every interval while the trail runs, wearing the
// ghost material where the model stood, each gone after its time; none once stopped or
// disabled.
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/glm_expect.h"
#include "visuals/behaviour_ghost_trail.h"

namespace Zorvikon::Testing {
namespace {

constexpr Color kGhost{0.6f, 0.8f, 1.0f, 0.4f};

// Walks its object along +x, a unit a second.
class Walk : public Component {
protected:
    void OnFrame() override { transform().SetPosition(transform().Position() + glm::vec3(engine().time().DeltaTime(), 0, 0)); }
};

class GhostTrailTest : public EngineTest {
protected:
    GhostTrailTest()
    {
        model = &engine().CreateObject("Walker");
        model->AddComponent<Walk>();
        auto& animator = model->AddComponent<Animator>();
        Object& body = engine().CreateObject("Body", model);
        body.AddComponent<MeshRenderer>().material.color = Color::Red();
        trail = &engine().CreateObject("Trail").AddComponent<Behaviour_GhostTrail>();
        trail->_targetModel = &animator;
        trail->_ghostCreationTime = 0.2f;
        trail->_ghostActiveTime = 0.5f;
        trail->_ghostMaterial.color = kGhost;
        // Counted outside the fixture: the trail is disabled again as the engine goes.
        trail->onTrailEnabled.AddListener([count = enabledCount] { ++*count; });
        trail->onTrailDisabled.AddListener([count = disabledCount] { ++*count; });
        Frames(1, 0.1f);
    }

    std::vector<Object*> Ghosts()
    {
        std::vector<Object*> ghosts;
        for (MeshRenderer* renderer : engine().FindComponentsOfType<MeshRenderer>())
            if (renderer->material.color == kGhost) ghosts.push_back(&renderer->object());
        return ghosts;
    }

    Object* model = nullptr;
    Behaviour_GhostTrail* trail = nullptr;
    std::shared_ptr<int> enabledCount = std::make_shared<int>(0);
    std::shared_ptr<int> disabledCount = std::make_shared<int>(0);
    const int& enabled = *enabledCount;
    const int& disabled = *disabledCount;
};

TEST_F(GhostTrailTest, AGhostEveryIntervalWhereTheModelStoodEachGoneAfterItsTime)
{
    trail->StartTrail();
    EXPECT_EQ(enabled, 1);
    const int expected[] = {0, 1, 1, 2, 2, 3, 2, 3, 2, 3};  // 0.1 s a frame: a ghost every two, each lasts five
    for (int count : expected) {
        Frames(1, 0.1f);
        EXPECT_EQ(Ghosts().size(), static_cast<std::size_t>(count)) << engine().time().GameTime();
    }
    // The newest ghost stands where the model stood when it was made, with no behaviour.
    const std::vector<Object*> ghosts = Ghosts();
    ASSERT_FALSE(ghosts.empty());
    Object* newest = ghosts.back();
    EXPECT_EQ(newest->Name(), "Body");
    Object* root = newest->Parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Walk>(), nullptr);
    EXPECT_EQ(root->GetComponent<Animator>(), nullptr);
    ExpectNear(root->transform().Position(), model->transform().Position());
    const glm::vec3 stood = root->transform().Position();
    Frames(1, 0.1f);
    ExpectNear(root->transform().Position(), stood);
    EXPECT_GT(model->transform().Position().x, stood.x + 0.05f);
}

TEST_F(GhostTrailTest, StoppingOrDisablingMakesNoMoreButTheLastStillGo)
{
    for (bool disable : {false, true}) {
        trail->StartTrail();
        Frames(3, 0.1f);
        ASSERT_GE(Ghosts().size(), 1u);
        if (disable)
            trail->SetEnabled(false);
        else
            trail->StopTrail();
        Frames(10, 0.1f);
        EXPECT_TRUE(Ghosts().empty());
        trail->SetEnabled(true);
    }
    EXPECT_EQ(disabled, 2);
}

TEST_F(GhostTrailTest, StartingTwiceStillMakesOneTrail)
{
    trail->StartTrail();
    trail->StartTrail();
    Frames(4, 0.1f);
    EXPECT_EQ(Ghosts().size(), 2u);
}

}  // namespace
}  // namespace Zorvikon::Testing
