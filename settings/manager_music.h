// Background music by name, played through the audio source on the manager's own object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/single_instance.h"

namespace Zorvikon {
class AudioClip;
}

struct Music {
    std::string name;
    std::shared_ptr<Zorvikon::AudioClip> clip;
};

class Manager_Music : public Zorvikon::Component {
public:
    // The most recently created music manager; empty once it is destroyed.
    static inline Zorvikon::SingleInstance<Manager_Music> instance;

    std::vector<Music> musics;

    // Starts the first music of that name, looping or not, unless its clip is the one set
    // already: then nothing changes (a stopped one is not restarted).
    void ChangeMusic(const std::string& name, bool loop);

protected:
    void OnCreated() override { instance = this; }
};
