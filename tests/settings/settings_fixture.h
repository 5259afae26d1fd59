// A fresh engine with the settings module (the debug code of these tests), the services'
// start hooks, every outside service doubled, and recording audio and haptic devices.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/crypto/sha256.h"
#include "engine/haptics/haptics.h"
#include "services/service_start_hooks.h"
#include "settings/settings_module.h"
#include "tests/support/audio_doubles.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/haptic_doubles.h"
#include "tests/support/platform_doubles.h"

namespace Zorvikon::Testing {

inline constexpr const char* kTestDebugCode = "open sesame";

class SettingsTest : public EngineTest {
protected:
    SettingsTest() { Prepare(); }

    // A new run over a store holding these entries (the rest of the store is new too).
    void RestartWith(std::unique_ptr<SettingsStore> settings)
    {
        Restart(std::move(settings));
        Prepare();
    }

    // Loads a scene built by `build`; the start hooks run in the next frame.
    void StartWith(std::function<void(Engine&)> build)
    {
        engine().scenes().Register("Game", std::move(build));
        engine().scenes().LoadScene("Game");
    }

    std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds = 0.5)
    {
        return std::make_shared<AudioClip>(name, name + ".wav", seconds);
    }

    std::shared_ptr<RecordingAudioDevice> audio;
    std::shared_ptr<RecordingHapticDevice> haptics;
    std::unique_ptr<PlatformDoubles> doubles;

private:
    void Prepare()
    {
        audio = std::make_shared<RecordingAudioDevice>();
        haptics = std::make_shared<RecordingHapticDevice>();
        AudioOutput::Of(engine()).SetDevice(audio);
        Haptics::Of(engine()).SetDevice(haptics);
        audio->events.clear();  // the volume a device is installed with
        doubles = std::make_unique<PlatformDoubles>(engine());
        RegisterServiceStartHooks(engine());
        RegisterSettingsModule(engine(), {Sha256Hex(kTestDebugCode)});
    }
};

}  // namespace Zorvikon::Testing
