// Haptic requests through the facility: the active flag, the flags passed on, and how a
// game pad plays each preset.
#include <memory>

#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/haptic_doubles.h"

namespace Zorvikon::Testing {
namespace {

// Puts a recording device behind an engine's haptics facility and checks which requests get
// through to it. Presets pass with their two flags only while haptics are active, whereas a plain
// vibration goes through either way. The last test needs no engine: it checks the rumble values
// that each preset turns into.
class HapticsTest : public EngineTest {
protected:
    HapticsTest() { Haptics::Of(engine()).SetDevice(device); }
    // Member initializers run before the constructor's body, so the device exists when it is
    // handed over. The fixture shares ownership in order to read the records afterwards.
    std::shared_ptr<RecordingHapticDevice> device = std::make_shared<RecordingHapticDevice>();
};

TEST_F(HapticsTest, PresetsReachTheDeviceWithTheirFlagsWhileActive)
{
    Haptics& haptics = Haptics::Of(engine());
    EXPECT_TRUE(haptics.HapticsActive());
    haptics.PlayPreset(HapticPreset::Success, true, false);
    haptics.PlayPreset(HapticPreset::HeavyImpact, false, true);
    // None is dropped although haptics are active, and Failure is dropped because they are not.
    // That leaves two of the four requests on record, in the order they were made.
    haptics.PlayPreset(HapticPreset::None, true, true);
    haptics.SetHapticsActive(false);
    haptics.PlayPreset(HapticPreset::Failure, true, true);
    using Request = RecordingHapticDevice::Request;
    EXPECT_EQ(device->presets, (std::vector<Request>{{HapticPreset::Success, true, false},
                                                     {HapticPreset::HeavyImpact, false, true}}));
}

TEST_F(HapticsTest, APlainVibrationIsTheDevicesOwnCall)
{
    Haptics& haptics = Haptics::Of(engine());
    haptics.Vibrate();
    haptics.SetHapticsActive(false);
    haptics.Vibrate();
    // Both calls count, including the one made while inactive, and the empty preset list shows
    // that a vibration isn't turned into a preset.
    EXPECT_EQ(device->vibrations, 2);
    EXPECT_TRUE(device->presets.empty());
}

TEST(Rumble, EveryPresetButNoneIsFeltAndImpactsRiseInStrength)
{
    // The walk relies on None having the highest value in the enum. A preset placed after it would
    // go unchecked.
    for (int value = 0; value <= static_cast<int>(HapticPreset::None); ++value) {
        const auto preset = static_cast<HapticPreset>(value);
        const Rumble rumble = RumbleOf(preset);
        EXPECT_GE(rumble.lowFrequency, 0.0f);
        EXPECT_LE(rumble.lowFrequency, 1.0f);
        EXPECT_GE(rumble.highFrequency, 0.0f);
        EXPECT_LE(rumble.highFrequency, 1.0f);
        if (preset == HapticPreset::None) {
            EXPECT_EQ(rumble.milliseconds, 0);
        } else {
            EXPECT_GT(rumble.milliseconds, 0) << value;
            // The sum is tested because a preset may leave one of the two frequencies at zero and
            // still be felt.
            EXPECT_GT(rumble.lowFrequency + rumble.highFrequency, 0.0f) << value;
        }
    }
    const auto strength = [](HapticPreset preset) { return RumbleOf(preset).lowFrequency + RumbleOf(preset).highFrequency; };
    EXPECT_LT(strength(HapticPreset::LightImpact), strength(HapticPreset::MediumImpact));
    EXPECT_LT(strength(HapticPreset::MediumImpact), strength(HapticPreset::HeavyImpact));
    EXPECT_GT(PlainVibrationRumble().milliseconds, 0);
}

}  // namespace
}  // namespace Zorvikon::Testing
