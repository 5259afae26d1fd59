// The physics world's step, beside Bullet's bare world stepping the same bodies in the same
// run (each iteration steps both, one after the other):
//   DynamicBodies/awake: 1 000 boxes stacked in ten-high columns on a floor, all woken before
//     every step, so the solver works on every one of them each time;
//   DynamicBodies/resting: the same boxes once they sleep: what a settled scene costs;
//   BodiesAndCharacters: the awake boxes and 100 character controllers each walking a
//     circle (one Move per step, with the mover's falling speed), against the same walk
//     done by the same collide-and-slide written straight on Bullet.
// Figures: step_us (ours, one engine fixed step), bare_step_us, ratio_to_bare_bullet.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using namespace Zorvikon;
using Stopwatch = std::chrono::steady_clock;

// Steps two copies of one scene in turn, one built from engine components and one straight on
// Bullet, and times each step apart. BoxAt, CharacterAt and Walk supply the layout and motion for
// both, so a change there reaches both sides alike. Compare builds the scenes, lets them settle
// untimed, then measures. Walk depends on a step count, which each scene takes from its own world,
// so the two must be stepped equally often to stay on the same path.
constexpr float kStep = 0.02f;
constexpr int kColumns = 10;  // per side: 100 columns
constexpr int kHeight = 10;   // boxes per column: 1 000 in all
constexpr float kBox = 0.8f;
constexpr int kCharacters = 100;
constexpr float kRadius = 0.4f;
constexpr float kTall = 1.8f;
constexpr float kSkin = 0.02f;
constexpr float kFall = -9.8f;  // a mover's own falling speed

double Seconds(Stopwatch::duration elapsed) { return std::chrono::duration<double>(elapsed).count(); }

// Index 237 is level 7 of column 23: x = 1.2 * 3 = 3.6, y = 0.4 + 0.82 * 7 = 6.14, z = 1.2 * 2 =
// 2.4. Boxes 0.8 high at a spacing of 0.82 start with gaps of 0.02, so the columns drop a little
// before they settle.
glm::vec3 BoxAt(int index)
{
    const int column = index / kHeight;
    const int level = index % kHeight;
    return {1.2f * static_cast<float>(column % kColumns), kBox * 0.5f + 0.82f * static_cast<float>(level),
            1.2f * static_cast<float>(column / kColumns)};
}

// The characters start at x = 40, well clear of the last column at x = 10.8, so they don't walk
// into the stacks. The height is that of the feet.
glm::vec3 CharacterAt(int index)
{
    return {40.0f + 2.5f * static_cast<float>(index % 10), 0.02f, 2.5f * static_cast<float>(index / 10)};
}

// Each character walks a circle of its own at 2 units a second.
glm::vec3 Walk(int index, std::int64_t step)
{
    // A turn of 0.02 radians per 0.02 second step is one radian a second, so at speed 2 the circle
    // has a radius of 2. Adding the index starts each character at a different angle.
    const float angle = 0.02f * static_cast<float>(step) + static_cast<float>(index);
    return glm::vec3(std::cos(angle) * 2.0f, kFall, std::sin(angle) * 2.0f) * kStep;
}

// ---- our world -------------------------------------------------------------------------------

class Walker : public Component {
public:
    int index = 0;

protected:
    void OnFixedStep() override
    {
        // The controller is used without a check, so it has to be on the object already; OurScene
        // adds it before the Walker.
        GetComponent<CharacterController>()->Move(Walk(index, PhysicsWorld::Of(engine()).StepCount()));
    }
};

struct OurScene {
    Engine engine;
    std::vector<Rigidbody*> bodies;

    explicit OurScene(bool characters)
    {
        PhysicsWorld::Install(engine);
        Object& floor = engine.CreateObject("floor");
        floor.transform().SetPosition({20.0f, -0.5f, 10.0f});
        floor.AddComponent<BoxCollider>().SetSize({120.0f, 1.0f, 120.0f});
        for (int i = 0; i < kColumns * kColumns * kHeight; ++i) {
            Object& box = engine.CreateObject("box");
            box.transform().SetPosition(BoxAt(i));
            box.AddComponent<BoxCollider>().SetSize(glm::vec3(kBox));
            bodies.push_back(&box.AddComponent<Rigidbody>());
        }
        for (int i = 0; characters && i < kCharacters; ++i) {
            Object& character = engine.CreateObject("character");
            character.transform().SetPosition(CharacterAt(i));
            auto& controller = character.AddComponent<CharacterController>();
            // Raising the centre by half the height puts the object's position at the feet,
            // matching the half height BareScene adds to CharacterAt.
            controller.SetCenter({0.0f, kTall * 0.5f, 0.0f});
            controller.SetRadius(kRadius);
            controller.SetHeight(kTall);
            controller.SetSkinWidth(kSkin);
            character.AddComponent<Walker>().index = i;
        }
    }
    void Step(bool wake)
    {
        if (wake)
            for (Rigidbody* body : bodies) body->WakeUp();
        engine.Tick(kStep);
    }
};

// ---- Bullet alone ----------------------------------------------------------------------------

btVector3 Bt(glm::vec3 v) { return {v.x, v.y, v.z}; }

// The first solid surface a cast runs into, not itself, not one it leaves or slides along.
struct FirstSolid : btCollisionWorld::ClosestConvexResultCallback {
    FirstSolid(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), me(self), motion(to - from)
    {
    }
    // Replaces Bullet's own group and mask test, so what counts is whether the object is the
    // character itself or one without contact response.
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return other != me && !(other->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                          result.m_hitNormalLocal;
        // A normal that doesn't face against the motion belongs to a surface being left or slid
        // along. Returning the unchanged fraction keeps it from stopping the sweep: moving (0.04,
        // 0, 0) over a floor with normal (0, 1, 0) gives 0 and is skipped.
        if (normal.dot(motion) >= 0.0f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, true);
    }
    const btCollisionObject* me;
    btVector3 motion;
};

// The deepest overlap with each other solid object, added up.
struct PushOut : btCollisionWorld::ContactResultCallback {
    PushOut(const btCollisionObject& probe, const btCollisionObject* self) : query(probe), me(self) {}
    // The probe stands exactly where the character's own body is, so without this test that body
    // would be the deepest overlap.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != me; }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override
    {
        // Bullet reports overlap as a negative distance: -0.03 becomes a depth of 0.03, while
        // points that are merely near are dropped.
        const float depth = -point.getDistance();
        if (depth <= 0.0f) return 0.0f;
        const bool queryFirst = first->getCollisionObject() == &query;
        const btCollisionObject* other = queryFirst ? second->getCollisionObject() : first->getCollisionObject();
        // The normal on B points towards A, so it leads the probe out when the probe is first and
        // has to be turned round when it is second.
        const btVector3 out = queryFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        for (Deepest& kept : deepest)
            if (kept.other == other) {
                // One entry per object: a face touched at depths 0.01, 0.02 and 0.03 pushes by
                // 0.03, not by their sum.
                if (depth > kept.depth) kept = {other, depth, out};
                return 0.0f;
            }
        deepest.push_back({other, depth, out});
        return 0.0f;
    }
    struct Deepest {
        const btCollisionObject* other;
        float depth;
        btVector3 out;
    };
    const btCollisionObject& query;
    const btCollisionObject* me;
    std::vector<Deepest> deepest;
};

struct BareCharacter {
    std::unique_ptr<btRigidBody> body;
    // The middle of the capsule, not the feet. Move works on this value and copies it to the body
    // at the end.
    btVector3 centre;
};

struct BareScene {
    // Members are destroyed in reverse order, so the world goes before the four parts it points
    // to, and the bodies go before their shapes.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Bullet takes half extents, so this is the same floor as the 120 by 1 by 120 one in OurScene,
    // with its top at y = 0.
    btBoxShape floorShape{btVector3(60.0f, 0.5f, 60.0f)};
    btBoxShape boxShape{btVector3(kBox * 0.5f, kBox * 0.5f, kBox * 0.5f)};
    // Bullet's capsule height leaves out the round ends: 1.8 - 2 * 0.4 = 1.0.
    btCapsuleShape capsule{kRadius, kTall - 2.0f * kRadius};
    std::unique_ptr<btRigidBody> floor;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<BareCharacter> characters;
    std::int64_t steps = 0;

    explicit BareScene(bool walkers)
    {
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // A body of no mass: Bullet's own static body, asleep to what rests on it.
        btRigidBody::btRigidBodyConstructionInfo ground(0.0f, nullptr, &floorShape);
        ground.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(20.0f, -0.5f, 10.0f));
        floor = std::make_unique<btRigidBody>(ground);
        world.addRigidBody(floor.get());
        btVector3 inertia;
        // Without an inertia Bullet would treat the boxes as unable to turn.
        boxShape.calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < kColumns * kColumns * kHeight; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &boxShape, inertia);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), Bt(BoxAt(i)));
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
        }
        for (int i = 0; walkers && i < kCharacters; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &capsule);
            BareCharacter character{std::make_unique<btRigidBody>(info), Bt(CharacterAt(i) + glm::vec3(0, kTall * 0.5f, 0))};
            // Overwrites the static flag that zero mass gave the body, since it is moved by code
            // on each step.
            character.body->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            character.body->setActivationState(DISABLE_DEACTIVATION);
            // Placed before it joins the world, so that its broadphase box starts in the right
            // spot.
            character.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), character.centre));
            world.addRigidBody(character.body.get());
            characters.push_back(std::move(character));
        }
    }
    // The bodies are destroyed before the world, so they have to be taken out of it while both
    // still exist.
    ~BareScene()
    {
        for (auto& body : bodies) world.removeRigidBody(body.get());
        for (auto& character : characters) world.removeRigidBody(character.body.get());
        world.removeRigidBody(floor.get());
    }

    // The controller's collide and slide, on Bullet's objects directly.
    void Move(BareCharacter& character, btVector3 motion)
    {
        // Being pushed out of one object can press the capsule into another, so a second round
        // looks again from the new place.
        for (int round = 0; round < 2; ++round) {
            btCollisionObject probe;
            probe.setCollisionShape(&capsule);
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), character.centre));
            PushOut push(probe, character.body.get());
            world.contactTest(&probe, push);
            if (push.deepest.empty()) break;
            for (const PushOut::Deepest& overlap : push.deepest) character.centre += overlap.out * overlap.depth;
        }
        // The cosine of 45 degrees, about 0.707: a surface whose normal points up at least that
        // much counts as ground.
        const float groundCosine = std::cos(0.785398f);
        btVector3 remaining = motion;
        for (int slide = 0; slide < CharacterController::kMaxSlides; ++slide) {
            const float length = remaining.length();
            if (length < 1e-5f) break;
            const btVector3 from = character.centre;
            const btVector3 to = from + remaining;
            FirstSolid hit(character.body.get(), from, to);
            world.convexSweepTest(&capsule, btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), hit);
            if (!hit.hasHit()) {
                character.centre = to;
                break;
            }
            const btVector3 direction = remaining / length;
            // Stops a skin's width short of the surface. With a length of 0.2 and a hit at 0.5, it
            // travels 0.1 - 0.02 = 0.08 and 0.12 remains; a surface nearer than the skin gives 0
            // rather than a step back.
            const float travel = std::max(0.0f, hit.m_closestHitFraction * length - kSkin);
            character.centre += direction * travel;
            remaining = direction * (length - travel);
            const btVector3 normal = hit.m_hitNormalWorld.normalized();
            if (normal.y() >= groundCosine) {
                const btVector3 across(remaining.x(), 0.0f, remaining.z());
                // On ground the sideways motion is kept whole and the height follows the surface,
                // so the fall doesn't drag the character downhill. On a 45 degree rise, 0.04
                // across gains 0.04 upward; on a flat floor it gains nothing. The ground test
                // above keeps the divisor well away from zero.
                remaining = across - btVector3(0.0f, across.dot(normal) / normal.y(), 0.0f);
            } else {
                // On steeper surfaces just the part running into them is removed: against a wall
                // facing -x, (0.04, -0.1, 0) becomes (0, -0.1, 0).
                remaining -= normal * remaining.dot(normal);
            }
            // A slide that no longer goes forward along the requested motion ends here, which
            // keeps a corner from sending the character back.
            if (remaining.dot(motion) <= 0.0f) break;
        }
        character.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), character.centre));
        // The characters move one after another before the world steps, so the next one's sweep
        // needs this body's new bounds.
        world.updateSingleAabb(character.body.get());
    }

    void Step(bool wake)
    {
        if (wake)
            for (auto& body : bodies) body->activate(true);
        for (std::size_t i = 0; i < characters.size(); ++i) Move(characters[i], Bt(Walk(static_cast<int>(i), steps)));
        // With zero substeps Bullet advances once by exactly the time given, instead of saving up
        // time for fixed steps of its own.
        world.stepSimulation(kStep, 0);
        ++steps;
    }
};

// ---- the figures -----------------------------------------------------------------------------

void Compare(benchmark::State& state, bool wake, bool characters)
{
    Log::SetPrintLevel(LogLevel::Error);
    OurScene ours(characters);
    BareScene bare(characters);
    // Settled stacks; at rest, asleep too.
    const int settle = wake ? 100 : 400;
    // At 0.02 seconds a step, 100 steps are 2 simulated seconds and 400 are 8, the longer wait
    // giving the boxes time to fall asleep.
    for (int i = 0; i < settle; ++i) {
        ours.Step(wake);
        bare.Step(wake);
    }
    double bareSeconds = 0.0;
    double ourSeconds = 0.0;
    for (auto _ : state) {
        const Stopwatch::time_point start = Stopwatch::now();
        ours.Step(wake);
        const Stopwatch::time_point middle = Stopwatch::now();
        bare.Step(wake);
        const Stopwatch::time_point end = Stopwatch::now();
        ourSeconds += Seconds(middle - start);
        bareSeconds += Seconds(end - middle);
        // The library is told of our step alone and chooses the iteration count by it; Bullet's
        // share shows up in the counters.
        state.SetIterationTime(Seconds(middle - start));
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["step_us"] = ourSeconds / steps * 1e6;
    state.counters["bare_step_us"] = bareSeconds / steps * 1e6;
    state.counters["ratio_to_bare_bullet"] = ourSeconds / bareSeconds;
}

void DynamicBodies(benchmark::State& state) { Compare(state, state.range(0) != 0, false); }
void BodiesAndCharacters(benchmark::State& state) { Compare(state, true, true); }

// Manual timing has to stay on both registrations, or the reported time would include the bare
// world's step as well. The argument is 1 for awake and 0 for resting.
BENCHMARK(DynamicBodies)->ArgName("awake")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BodiesAndCharacters)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
