/*
 * Creates the sound effect, music and haptic managers on separate objects and fills them with the
 * clips and presets they play. It then ties the game's channels to them: a finished selfie, a
 * level-up and an upgrade each play a sound, and the level-up also vibrates. Channels missing from
 * the assets are skipped, so the managers are built even when nothing triggers them.
 */
#include "game/glowpost_audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "game/glowpost_wiring.h"
#include "game/soundtrack.h"
#include "settings/manager_audio.h"
#include "settings/manager_haptic.h"
#include "settings/manager_music.h"

namespace Zorvikon::Glowpost {
namespace {

// These keys both file an entry with its manager and ask for it later, so the two uses must stay
// the same. The level-up key serves twice, once for the sound and once for the vibration.
constexpr const char* kSelfie = "selfie";
constexpr const char* kLevelUp = "level_up";
constexpr const char* kPurchase = "purchase";
constexpr const char* kTheme = "theme";

}  // namespace

GlowpostAudio BuildGlowpostAudio(Engine& engine, const GlowpostAssets& assets, const GlowpostAudioSetup& setup)
{
    GlowpostAudio audio;
    Resources& resources = engine.resources();

    Object& effectsObject = engine.CreateObject("Audio");
    effectsObject.AddComponent<AudioSource>();
    auto& effects = effectsObject.AddComponent<Manager_Audio>();
    effects.audios = {{kSelfie, resources.Load<AudioClip>(setup.selfieSound)},
                      {kLevelUp, resources.Load<AudioClip>(setup.levelUpSound)},
                      {kPurchase, resources.Load<AudioClip>(setup.purchaseSound)}};
    audio.effects = effects;

    Object& musicObject = engine.CreateObject("Music");
    musicObject.AddComponent<AudioSource>().volume = setup.musicVolume;
    auto& music = musicObject.AddComponent<Manager_Music>();
    music.musics = {{kTheme, resources.Load<AudioClip>(setup.music)}};
    // The soundtrack picks its music by key, so this must be one of the keys listed in the music
    // manager above.
    musicObject.AddComponent<Behaviour_GLP_Soundtrack>()._music = kTheme;
    audio.music = music;

    auto& haptics = engine.CreateObject("Haptics").AddComponent<Manager_Haptic>();
    haptics._vibrations = {{kLevelUp, HapticPreset::Success, true, false}};
    audio.haptics = haptics;

    // Overlapping: a quick second selfie or a level-up during a selfie is heard too.
    if (assets.selfieFinished)
        assets.selfieFinished->Register(
            FloatChannel::Callback::Owned(effects, [&effects] { effects.PlaySFX(kSelfie, true, true); }));
    if (assets.conversionRequest) {
        assets.conversionRequest->Register(
            VoidChannel::Callback::Owned(effects, [&effects] { effects.PlaySFX(kLevelUp, true, true); }));
        // Registered apart from the sound, so that each callback is owned by the component it
        // calls.
        assets.conversionRequest->Register(
            VoidChannel::Callback::Owned(haptics, [&haptics] { haptics.PlayVibration(kLevelUp); }));
    }
    // Without its value: a step of the chain in this run, never the one replayed to a new listener.
    if (assets.upgradeIndex)
        assets.upgradeIndex->Register(
            IntChannel::Callback::Owned(effects, [&effects] { effects.PlaySFX(kPurchase, true, true); }));
    return audio;
}

}  // namespace Zorvikon::Glowpost
