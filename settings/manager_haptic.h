// Vibrations by name, each a haptic preset with its fall-back and rumble flags. The first
// haptic manager serves; a later one removes itself (its object stays).
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/haptics/haptic_device.h"
#include "engine/handle.h"
#include "engine/single_instance.h"

struct Vibration {
    std::string _name;
    Zorvikon::HapticPreset _type = Zorvikon::HapticPreset::Selection;
    bool _defaultToRegularVibrate = false;
    bool _alsoRumble = false;
};

class Manager_Haptic : public Zorvikon::Component {
public:
    // The first haptic manager created that is still alive.
    static inline Zorvikon::SingleInstance<Manager_Haptic> instance;

    std::vector<Vibration> _vibrations;

    void PlayVibration(const std::string& _vibrationName);

protected:
    void OnCreated() override;
};
