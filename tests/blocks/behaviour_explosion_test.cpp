// Explosions: every body with a collider on the layer in range is pushed the same way, once
// per collider; random flags draw their part of the direction.
#include "blocks/behaviour_explosion.h"
#include "tests/blocks/blocks_fixture.h"

namespace Zorvikon::Testing {
namespace {

using ExplosionTest = BlocksTest;

TEST_F(ExplosionTest, BodiesInRangeOnTheLayerArePushedOneWayOncePerCollider)
{
    auto& blast = engine().CreateObject("Blast").AddComponent<Behaviour_Explosion>();
    blast._force = 2.0f;
    blast._direction = {0, 1, 0};
    blast._radius = 5.0f;
    blast._layer = LayerMask::Of({4});
    const auto crate = [&](const char* name, glm::vec3 at, int layer) -> Rigidbody& {
        BoxCollider& box = Add(name, at);
        box.object().SetLayer(layer);
        auto& body = box.object().AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        return body;
    };
    Rigidbody& near = crate("near", {2, 0, 0}, 4);
    Rigidbody& behind = crate("behind", {-2, 0, 0}, 4);
    Rigidbody& far = crate("far", {9, 0, 0}, 4);
    Rigidbody& other = crate("other layer", {0, 0, 2}, 1);
    Rigidbody& twice = crate("two colliders", {0, 0, -2}, 4);
    Object& extra = engine().CreateObject("extra", &twice.object());
    extra.SetLayer(4);
    extra.AddComponent<BoxCollider>();
    Steps(1);

    blast.AddExplosion();
    Steps(1);
    // A unit box of mass 1: the impulse is the change of velocity.
    EXPECT_NEAR(near.Velocity().y, 2.0f, 1e-3f);
    EXPECT_NEAR(behind.Velocity().y, 2.0f, 1e-3f) << "the same way, not away from the centre";
    EXPECT_NEAR(near.Velocity().x, 0.0f, 1e-3f);
    EXPECT_NEAR(far.Velocity().y, 0.0f, 1e-3f);
    EXPECT_NEAR(other.Velocity().y, 0.0f, 1e-3f);
    EXPECT_NEAR(twice.Velocity().y, 4.0f, 1e-3f) << "once per collider in range";

    blast._randomX = blast._randomZ = true;
    blast.AddExplosion();
    const glm::vec3 drawn = blast.LastDirection();
    EXPECT_LE(std::abs(drawn.x), 1.0f);
    EXPECT_LE(std::abs(drawn.z), 1.0f);
    EXPECT_FLOAT_EQ(drawn.y, 1.0f);
    EXPECT_NE(drawn.x, 0.0f);
}

}  // namespace
}  // namespace Zorvikon::Testing
