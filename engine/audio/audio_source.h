// A component that plays sounds from its object: its own clip (Play, once or looping) and
// any number of one-shots laid over it.
//
// Playing is kept by the engine in real time, so it does not depend on the device: a clip
// counts as playing from the moment it is asked for until its length has passed (a looping
// clip until it is stopped). Disabling or destroying the source stops what it plays.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/component.h"

namespace Zorvikon {

class AudioClip;
class AudioOutput;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;  // 0 to 1

    // Starts `clip` from its beginning, ending what an earlier Play started; one-shots go on.
    void Play();
    // Plays the clip once over whatever plays; volumeScale multiplies the volume.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    // Ends everything this source plays.
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisabled() override { Stop(); }

private:
    struct Voice {
        VoiceId id;
        double endTime;  // engine real time; infinite while looping
    };

    // Says that `what` is not played because the source is inactive.
    void WarnInactive(std::string_view what) const;
    double Now() const;
    AudioOutput& Output() const;
    void DropEnded();

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

}  // namespace Zorvikon
