// The game's scene and screen over recording audio and haptic devices, with the settings
// module's start hooks, loaded as the game's scene is.
#pragma once

#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/haptics/haptics.h"
#include "engine/input/touch_input.h"
#include "engine/ui/rect_transform.h"
#include "game/glowpost_scene.h"
#include "game/glowpost_screen.h"
#include "settings/settings_module.h"
#include "tests/support/audio_doubles.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_click.h"
#include "tests/support/haptic_doubles.h"

namespace Zorvikon::Testing {

class GameWithDevicesTest : public EngineTest {
protected:
    // A run over `settings` (fresh when empty), the scene loaded; the first frame is the test's.
    void Start(std::unique_ptr<SettingsStore> settings = nullptr)
    {
        Restart(std::move(settings));
        AudioOutput::Of(engine()).SetDevice(audio);
        Haptics::Of(engine()).SetDevice(haptics);
        audio->events.clear();
        RegisterSettingsModule(engine());
        engine().scenes().Register("Glowpost", [this](Engine& game) {
            scene = Glowpost::BuildGlowpostScene(game);
            screen = Glowpost::BuildGlowpostScreen(game, scene);
        });
        engine().scenes().LoadScene("Glowpost");
    }

    void Click(const Object& object)
    {
        InjectClick(object);
        Frames(1);
    }

    std::shared_ptr<RecordingAudioDevice> audio = std::make_shared<RecordingAudioDevice>();
    std::shared_ptr<RecordingHapticDevice> haptics = std::make_shared<RecordingHapticDevice>();
    Glowpost::GlowpostScene scene;
    Glowpost::GlowpostScreen screen;
};

}  // namespace Zorvikon::Testing
