// Virtual cameras and the brain: stages in order with extensions after each, following with
// damping, aiming, noise by its two gains, the live camera of highest priority filmed, cuts
// that do not ease, and the camera step placing cameras before what turns to them.
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/virtual_camera_aim.h"
#include "engine/camera/virtual_camera_body.h"
#include "engine/camera/virtual_camera_noise.h"
#include "engine/look_rotation.h"
#include "tests/support/camera_rig.h"
#include "tests/support/glm_expect.h"

namespace Zorvikon::Testing {
namespace {

// Writes down each stage it is called after, with the state as it stood.
class StageRecorder : public VirtualCameraExtension {
public:
    struct Entry {
        CameraStage stage;
        CameraState state;
    };
    std::vector<Entry> entries;

    void PostStage(const VirtualCamera&, CameraStage stage, CameraState& state, const CameraFrame&) override
    {
        entries.push_back({stage, state});
    }
};

// Lifts the raw position after the body stage: extensions may change the state.
class Lift : public VirtualCameraExtension {
public:
    void PostStage(const VirtualCamera&, CameraStage stage, CameraState& state, const CameraFrame&) override
    {
        if (stage == CameraStage::Body) state.rawPosition.y += 1.0f;
    }
};

glm::vec3 Forward(glm::quat rotation) { return rotation * glm::vec3(0, 0, 1); }

class VirtualCameraTest : public CameraRigTest {
protected:
    VirtualCamera& Shot(const std::string& name, int priority, glm::vec3 position = {0, 0, 0})
    {
        VirtualCamera& shot = AddVirtualCamera(position);
        shot.object().SetName(name);
        shot.priority = priority;
        return shot;
    }

    Object* target = &engine().CreateObject("Target");
};

TEST_F(VirtualCameraTest, StagesRunBodyAimNoiseWithTheExtensionsAfterEach)
{
    VirtualCamera& shot = Shot("Shot", 10);
    shot.follow = target;
    shot.lookAt = target;
    target->transform().SetPosition({2, 0, 3});
    auto& body = shot.object().AddComponent<VirtualCameraBody>();
    body.followOffset = {0, 4, -4};
    body.damping = glm::vec3(0.0f);
    shot.object().AddComponent<VirtualCameraNoise>();
    shot.object().AddComponent<VirtualCameraAim>();  // added last, still runs second
    auto& recorder = shot.object().AddComponent<StageRecorder>();
    Frames(2);

    ASSERT_EQ(recorder.entries.size(), 6u);
    const std::vector<CameraStage> order = {recorder.entries[3].stage, recorder.entries[4].stage, recorder.entries[5].stage};
    EXPECT_EQ(order, (std::vector<CameraStage>{CameraStage::Body, CameraStage::Aim, CameraStage::Noise}));
    const CameraState& afterBody = recorder.entries[3].state;
    ExpectNear(afterBody.rawPosition, {2, 4, -1});
    const CameraState& afterAim = recorder.entries[4].state;
    ExpectNear(Forward(afterAim.rawOrientation), glm::normalize(glm::vec3(0, -4, 4)));
    const CameraState& afterNoise = recorder.entries[5].state;
    ExpectNear(afterNoise.rawPosition, afterBody.rawPosition);  // noise corrects, the pose stays
    EXPECT_GT(glm::length(afterNoise.positionCorrection), 0.0f);
    ExpectNear(camera->transform().Position(), afterNoise.FinalPosition());
    ExpectNear(shot.transform().Position(), afterNoise.rawPosition);
}

TEST_F(VirtualCameraTest, ExtensionsChangeWhatTheLaterStagesAndTheCameraSee)
{
    VirtualCamera& shot = Shot("Shot", 10, {0, 0, -5});
    shot.lookAt = target;
    shot.object().AddComponent<VirtualCameraAim>();
    shot.object().AddComponent<Lift>();
    Frames(1);
    ExpectNear(camera->transform().Position(), {0, 1, -5});
    ExpectNear(Forward(camera->transform().Rotation()), glm::normalize(glm::vec3(0, -1, 5)));
    shot.GetComponent<Lift>()->SetEnabled(false);
    Frames(1);
    ExpectNear(camera->transform().Position(), {0, 1, -5});  // it sits where it filmed from
}

TEST_F(VirtualCameraTest, TheBodyEasesEachAxisByItsDampingAndCutsWhenItGoesLive)
{
    VirtualCamera& shot = Shot("Shot", 10);
    shot.follow = target;
    auto& body = shot.object().AddComponent<VirtualCameraBody>();
    body.followOffset = {0, 0, -10};
    body.damping = {1.0f, 0.0f, 2.0f};
    Frames(1);
    ExpectNear(camera->transform().Position(), {0, 0, -10});  // the first frame cuts
    target->transform().SetPosition({10, 10, 10});
    Frames(1, 1.0f);  // after one damping's worth of seconds a hundredth of the gap is left
    ExpectNear(camera->transform().Position(), {10.0f - 0.1f, 10.0f, 0.0f - 1.0f}, 1e-3f);
    const glm::vec3 before = camera->transform().Position();
    Frames(1, 0.0f);  // no time, no easing
    ExpectNear(camera->transform().Position(), before);
    shot.SetEnabled(false);
    shot.SetEnabled(true);
    Frames(1, 0.01f);  // live again: a cut to where it wants to be
    ExpectNear(camera->transform().Position(), {10, 10, 0});
}

TEST_F(VirtualCameraTest, TheBrainFilmsTheHighestPriorityAndTheLatestAmongEquals)
{
    VirtualCamera& low = Shot("Low", 5, {1, 0, 0});
    VirtualCamera& high = Shot("High", 20, {2, 0, 0});
    VirtualCamera& equal = Shot("Equal", 20, {3, 0, 0});
    high.lens.fieldOfView = 40.0f;
    equal.lens.fieldOfView = 30.0f;
    equal.lens.farClipPlane = 50.0f;
    const struct {
        VirtualCamera* switchOff;
        VirtualCamera* filmed;
    } steps[] = {{nullptr, &equal}, {&equal, &high}, {&high, &low}};
    for (const auto& step : steps) {
        if (step.switchOff) step.switchOff->object().SetActive(false);
        Frames(1);
        EXPECT_EQ(brain->ActiveVirtualCamera(), step.filmed) << step.filmed->Name();
        ExpectNear(camera->transform().Position(), step.filmed->transform().Position());
        EXPECT_EQ(camera->fieldOfView, step.filmed->lens.fieldOfView);
        EXPECT_EQ(camera->farClipPlane, step.filmed->lens.farClipPlane);
    }
    high.object().SetActive(true);  // live again, and latest of the highest
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &high);
    low.object().SetActive(false);
    high.object().SetActive(false);
    camera->transform().SetPosition({9, 9, 9});
    Frames(1);  // none live: the camera stays where it was put
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    ExpectNear(camera->transform().Position(), {9, 9, 9});
}

TEST_F(VirtualCameraTest, NoiseScalesWithTheAmplitudeGainAndRunsAtTheFrequencyGain)
{
    struct Run {
        float amplitude;
        float frequency;
        int frames;  // of 0.1 s
    };
    // The state a noisy shot filmed after the run, at the gains given.
    const auto film = [this](Run run) {
        VirtualCamera& shot = Shot("Noisy", 10);
        auto& noise = shot.object().AddComponent<VirtualCameraNoise>();
        noise.amplitudeGain = run.amplitude;
        noise.frequencyGain = run.frequency;
        Frames(run.frames, 0.1f);
        const CameraState state = shot.State();
        engine().Destroy(shot.object());
        Frames(1, 0.0f);
        return state;
    };
    const struct {
        Run run;
        Run like;
        float scale;  // of what `like` filmed
    } cases[] = {
        {{2.0f, 1.0f, 13}, {1.0f, 1.0f, 13}, 2.0f},  // twice the amplitude gain, twice as far
        {{0.5f, 1.0f, 13}, {1.0f, 1.0f, 13}, 0.5f},
        {{0.0f, 1.0f, 13}, {1.0f, 1.0f, 13}, 0.0f},  // still
        {{1.0f, 2.0f, 13}, {1.0f, 1.0f, 26}, 1.0f},  // twice as fast: as far along in half the time
        {{1.0f, 0.0f, 13}, {1.0f, 0.0f, 1}, 1.0f},   // frozen where it is
    };
    for (const auto& c : cases) {
        const CameraState state = film(c.run);
        const CameraState like = film(c.like);
        ASSERT_GT(glm::length(like.positionCorrection), 1e-4f);
        ExpectNear(state.positionCorrection, like.positionCorrection * c.scale, 1e-4f);
        ExpectNear(state.rawPosition, {0, 0, 0});
        if (c.scale == 1.0f) {
            EXPECT_NEAR(std::abs(glm::dot(state.orientationCorrection, like.orientationCorrection)), 1.0f, 1e-6f);
        }
        if (c.scale == 0.0f) {
            EXPECT_EQ(state.orientationCorrection, glm::quat(1, 0, 0, 0));
        }
    }
}

TEST_F(VirtualCameraTest, TheCameraStepPlacesCamerasBeforeWhatTurnsToThem)
{
    VirtualCamera& shot = Shot("Shot", 10, {0, 0, 0});
    glm::vec3 seen{-1.0f};
    struct Watcher : Component {
        glm::vec3* seen = nullptr;
        Camera* camera = nullptr;
        void Look() { *seen = camera->transform().Position(); }
    };
    auto& watcher = engine().CreateObject("Watcher").AddComponent<Watcher>();
    watcher.seen = &seen;
    watcher.camera = camera;
    CameraPhase::Of(engine()).OnCamerasPlaced().Subscribe({&watcher, &Watcher::Look});
    Frames(1);
    shot.transform().SetPosition({4, 5, 6});
    Frames(1);
    ExpectNear(seen, {4, 5, 6});
}

TEST(LookRotation, TurnsForwardAlongTheDirectionWithUpAsNearAsItCan)
{
    const glm::vec3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, -1, 3}, {-2, 5, -1}, {0, 1, 0}, {0, -4, 0}};
    for (glm::vec3 direction : directions) {
        const std::optional<glm::quat> rotation = LookRotation(direction);
        ASSERT_TRUE(rotation.has_value());
        ExpectNear(*rotation * glm::vec3(0, 0, 1), glm::normalize(direction), 1e-5f);
        EXPECT_GE((*rotation * glm::vec3(0, 1, 0)).y, -1e-5f);  // never upside down
        EXPECT_NEAR((*rotation * glm::vec3(1, 0, 0)).y, 0.0f, 1e-5f);  // level
    }
    EXPECT_FALSE(LookRotation({0, 0, 0}).has_value());
}

}  // namespace
}  // namespace Zorvikon::Testing
