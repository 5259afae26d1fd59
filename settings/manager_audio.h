// Sound effects by name or by list position, played once on the manager's own audio source
// (the global effects source) or on a source of the caller's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"

namespace Zorvikon {
class AudioClip;
class AudioSource;
}  // namespace Zorvikon

struct Audio {
    std::string _name;
    std::shared_ptr<Zorvikon::AudioClip> clip;
};

class Manager_Audio : public Zorvikon::Component {
public:
    // The most recently created audio manager; empty once it is destroyed.
    static inline Zorvikon::SingleInstance<Manager_Audio> instance;

    std::vector<Audio> audios;

    // The audio source on the manager's own object, or none.
    Zorvikon::AudioSource* globalFx() const;

    // Plays the first effect of that name (exact, case-sensitive) once: on the global source
    // when isGlobal, else on localAudioSource (the global one when none is given). Unless
    // simultaneous, only when that source is not playing.
    void PlaySFX(const std::string& audioName, bool isGlobal, bool simultaneous,
                 Zorvikon::AudioSource* localAudioSource = nullptr);
    // The same by position in `audios`; a local request needs its own source here. A
    // position outside the list is reported as an effect without a clip.
    void PlaySFX(int audioID, bool isGlobal, bool simultaneous, Zorvikon::AudioSource* localAudioSource = nullptr);

protected:
    void OnCreated() override;

private:
    Zorvikon::Handle<Zorvikon::AudioSource> _globalFx;
};
