// The game's sounds, music and vibrations: the audio manager with the selfie, level-up and
// purchase effects, the music manager with the theme, the haptic manager with the level-up
// vibration, and their wiring to the loop's channels. All of it goes quiet with the
// player's sound and vibration switches.
#pragma once

#include <string>

#include "engine/handle.h"

class Manager_Audio;
class Manager_Haptic;
class Manager_Music;

namespace Zorvikon {
class Engine;
}

namespace Zorvikon::Glowpost {

struct GlowpostAssets;

struct GlowpostAudioSetup {
    std::string selfieSound = "sounds/selfie";
    std::string levelUpSound = "sounds/level_up";
    std::string purchaseSound = "sounds/purchase";
    std::string music = "sounds/theme";
    float musicVolume = 0.5f;  // under the effects
};

struct GlowpostAudio {
    Handle<Manager_Audio> effects;
    Handle<Manager_Music> music;
    Handle<Manager_Haptic> haptics;
};

// Builds into the engine's current scene, inside the scene's build.
GlowpostAudio BuildGlowpostAudio(Engine& engine, const GlowpostAssets& assets, const GlowpostAudioSetup& setup = {});

}  // namespace Zorvikon::Glowpost
