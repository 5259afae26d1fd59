// Probes the network during play and, when it is gone, pauses the game and fires a wired
// list once; losing focus or pausing the app during play counts as a lost connection.
#pragma once

#include <cstddef>
#include <string>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace Zorvikon {

class Behaviour_ConnectionCheck : public Component {
public:
    static constexpr const char* CHECK_CALL = "CheckConnection";
    // The probe's page is read only to see it arrive; any ordinary page fits.
    static constexpr std::size_t PROBE_MAX_BYTES = 4 * 1024 * 1024;

    float _checkInterval = 1.0f;
    bool _pauseGame = true;
    WiredEvent<> OnConnectionLost;
    // Any reliable public address serves.
    std::string _probeUrl = "https://www.example.com/";

    void CheckConnection();

protected:
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

private:
    Routine CheckInternetConnection();
    void LoseConnectionWithoutProbe();
};

}  // namespace Zorvikon
