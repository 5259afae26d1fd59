/*
 * Starts and stops voices on the run's audio device and tells from the clock which ones still
 * play. The device is not asked: each voice carries an end time, the real time at its start plus
 * the clip's length. Play holds a single main voice, PlayOneShot adds overlapping ones to a list,
 * and Stop ends both kinds.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace Zorvikon {
namespace {
float Volume(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }
}  // namespace

double AudioSource::Now() const { return engine().time().RealTime(); }

AudioOutput& AudioSource::Output() const { return AudioOutput::Of(engine()); }

void AudioSource::WarnInactive(std::string_view what) const
{
    Log::Warning("The audio source on \"" + Name() + "\" is not active; " + std::string(what) + " is not played.");
}

void AudioSource::Play()
{
    if (!IsActiveAndEnabled()) return WarnInactive("its clip");
    if (!clip) {
        Log::Warning("The audio source on \"" + Name() + "\" has no clip to play.");
        return;
    }
    AudioOutput& output = Output();
    // The old main voice must end before main_ is overwritten, or its id would be lost. One-shots
    // play on.
    if (main_) output.Device().Stop(main_->id);
    const VoiceId voice = output.NewVoice();
    // A 2 s clip started at 10 s ends at 12 s; a loop gets infinity, so IsPlaying stays true until
    // Stop.
    main_ = Voice{voice, loop ? std::numeric_limits<double>::infinity() : Now() + clip->Length()};
    output.Device().Play(voice, *clip, loop, Volume(volume));
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale)
{
    if (!oneShot) {
        Log::Warning("A one-shot without a clip was asked of the audio source on \"" + Name() + "\".");
        return;
    }
    // The clip's name only goes into a warning, so it is only put together for one.
    if (!IsActiveAndEnabled()) return WarnInactive("the clip \"" + oneShot->Name() + "\"");
    // Clearing ended voices at each new shot keeps the list from growing for ever.
    DropEnded();
    AudioOutput& output = Output();
    const VoiceId voice = output.NewVoice();
    oneShots_.push_back(Voice{voice, Now() + oneShot->Length()});
    // The product is clamped, not its factors: 0.5 times 3 plays at 1.
    output.Device().Play(voice, *oneShot, false, Volume(volume * volumeScale));
}

void AudioSource::Stop()
{
    AudioOutput& output = Output();
    if (main_) output.Device().Stop(main_->id);
    main_.reset();
    for (const Voice& voice : oneShots_)
        if (voice.endTime > Now()) output.Device().Stop(voice.id);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const
{
    const double now = Now();
    if (main_ && now < main_->endTime) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [now](const Voice& voice) { return now < voice.endTime; });
}

void AudioSource::DropEnded()
{
    const double now = Now();
    // A voice ending exactly now counts as over, matching the strict comparison in IsPlaying.
    std::erase_if(oneShots_, [now](const Voice& voice) { return voice.endTime <= now; });
}

}  // namespace Zorvikon
