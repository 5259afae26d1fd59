// The camera shake component shakes its virtual camera on demand and, when asked to, on
// being enabled; without a camera it says so.
#include "engine/camera/virtual_camera_noise.h"
#include "movement/behaviour_camera_shake.h"
#include "tests/support/camera_rig.h"

namespace Zorvikon::Testing {
namespace {

class CameraShakeTest : public CameraRigTest {
protected:
    CameraShakeTest()
    {
        shot = &AddVirtualCamera();
        noise = &shot->object().AddComponent<VirtualCameraNoise>();
        // The gain starts at zero, so a value other than zero in the tests can only come from a
        // shake.
        noise->amplitudeGain = 0.0f;
    }

    Behaviour_CameraShake& Shaker(bool playOnEnable)
    {
        Object& object = engine().CreateObject("Shaker");
        // The object stays inactive while the fields are filled in, because the shaker reads
        // _playOnEnable when it is enabled. Added to an active object, it would be enabled before
        // the settings were there.
        object.SetActive(false);
        auto& shaker = object.AddComponent<Behaviour_CameraShake>();
        shaker._virtualCamera = shot;
        shaker._shakeTime = 0.25f;
        shaker._shakeAmount = 2.5f;
        shaker._playOnEnable = playOnEnable;
        object.SetActive(true);
        return shaker;
    }

    VirtualCamera* shot = nullptr;
    VirtualCameraNoise* noise = nullptr;
};

TEST_F(CameraShakeTest, ShakesForItsTimeAtItsAmount)
{
    Behaviour_CameraShake& shaker = Shaker(false);
    Frames(1);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    shaker.Shake();
    EXPECT_EQ(noise->amplitudeGain, 2.5f);
    // After 0.2 s the shake of 0.25 s is still running; the next frame brings the total to 0.3 s
    // and the gain drops back to zero.
    Frames(2, 0.1f);
    EXPECT_EQ(noise->amplitudeGain, 2.5f);
    Frames(1, 0.1f);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
}

TEST_F(CameraShakeTest, ShakesWhenEnabledIfAskedTo)
{
    Behaviour_CameraShake& shaker = Shaker(true);
    EXPECT_EQ(noise->amplitudeGain, 2.5f);
    // These 0.3 s outlast the first shake, so the gain checked below belongs to the one started by
    // enabling again.
    Frames(3, 0.1f);
    shaker.SetEnabled(false);
    shaker.SetEnabled(true);
    EXPECT_EQ(noise->amplitudeGain, 2.5f);
}

TEST_F(CameraShakeTest, WithoutACameraItSaysSoAndNothingShakes)
{
    Behaviour_CameraShake& shaker = Shaker(false);
    // The shaker keeps its reference to the destroyed camera, and shaking must then end in one
    // logged error.
    engine().Destroy(shot->object());
    Frames(1);
    shaker.Shake();
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "has no noise component to shake"), 1u);
}

}  // namespace
}  // namespace Zorvikon::Testing
