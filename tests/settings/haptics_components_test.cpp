// Vibrations by name through the haptic manager, and the component that plays them.
#include "settings/behaviour_haptic.h"
#include "settings/manager_haptic.h"
#include "settings/zorvik_settings.h"
#include "tests/settings/settings_fixture.h"

namespace Zorvikon::Testing {
namespace {

using Request = RecordingHapticDevice::Request;

// Sets up a manager with two vibrations that differ in preset and in both flags, so a recorded
// request shows which entry it came from.
class HapticComponentsTest : public SettingsTest {
protected:
    HapticComponentsTest()
    {
        manager = &engine().CreateObject("Haptics").AddComponent<Manager_Haptic>();
        manager->_vibrations = {{"tap", HapticPreset::LightImpact, false, false},
                                {"win", HapticPreset::Success, true, true}};
    }
    Manager_Haptic* manager = nullptr;
};

TEST_F(HapticComponentsTest, ANamedVibrationPlaysItsPresetWithItsFlags)
{
    manager->PlayVibration("win");
    manager->PlayVibration("tap");
    EXPECT_EQ(haptics->presets,
              (std::vector<Request>{{HapticPreset::Success, true, true}, {HapticPreset::LightImpact, false, false}}));
    // An unknown name is logged as an error and sends nothing to the device, so the count stays at
    // two.
    manager->PlayVibration("lose");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Vibração lose não foi encontrada ou configurada corretamente!"));
    EXPECT_EQ(haptics->presets.size(), 2u);
}

// The first manager made keeps the instance. A later one marks itself for destruction while it is
// being added and is gone after the next frame; only the component goes, its object stays.
TEST_F(HapticComponentsTest, ASecondManagerRemovesItselfAndTheFirstKeepsServing)
{
    Object& other = engine().CreateObject("Other");
    auto& second = other.AddComponent<Manager_Haptic>();
    EXPECT_TRUE(second.IsPendingDestroy());
    EXPECT_EQ(Manager_Haptic::instance.Get(engine()), manager);
    Frames(1);
    EXPECT_EQ(other.GetComponent<Manager_Haptic>(), nullptr);
    EXPECT_FALSE(other.IsPendingDestroy());
    manager->PlayVibration("tap");
    EXPECT_EQ(haptics->presets.size(), 1u);
}

TEST_F(HapticComponentsTest, WithVibrationSwitchedOffNothingIsFelt)
{
    // Vibration starts switched on, so one switch turns it off. The name is still a valid one; it
    // is the setting that keeps the request from the device.
    ZorvikSettings::SwitchVibration();
    manager->PlayVibration("win");
    EXPECT_TRUE(haptics->presets.empty());
}

TEST_F(HapticComponentsTest, TheComponentPlaysThroughTheManagerOrStraightOnTheFacility)
{
    auto& viaManager = engine().CreateObject("Via Manager").AddComponent<Behaviour_Haptic>();
    viaManager._haptic = "tap";
    viaManager.PlayHaptic();
    auto& direct = engine().CreateObject("Direct").AddComponent<Behaviour_Haptic>();
    // With the manager bypassed, the component's own preset and flags are used: _defaultToRegular
    // arrives as the first flag of the recorded request, and the second stays false.
    direct._useHapticManager = false;
    direct._hapticType = HapticPreset::HeavyImpact;
    direct._defaultToRegular = true;
    direct.PlayHaptic();
    // A name passed in takes the place of the component's own "tap", and the flags come from the
    // manager's entry.
    viaManager.PlayHaptic("win");
    EXPECT_EQ(haptics->presets, (std::vector<Request>{{HapticPreset::LightImpact, false, false},
                                                      {HapticPreset::HeavyImpact, true, false},
                                                      {HapticPreset::Success, true, true}}));
}

TEST_F(HapticComponentsTest, PlayOnEnablePlaysEachTimeAndWithoutAManagerNothingHappens)
{
    Object& object = engine().CreateObject("On Enable");
    // Inactive while being set up, so adding the component does not count as an enable; the two
    // activations below account for exactly two requests.
    object.SetActive(false);
    auto& haptic = object.AddComponent<Behaviour_Haptic>();
    haptic._playOnEnable = true;
    haptic._haptic = "tap";
    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(haptics->presets.size(), 2u);

    engine().Destroy(manager->object());
    Frames(1);
    // A missing manager is passed over silently, unlike an unknown name, which the manager reports
    // as an error.
    haptic.PlayHaptic();
    EXPECT_EQ(haptics->presets.size(), 2u);
    EXPECT_EQ(log.CountOf(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Zorvikon::Testing
