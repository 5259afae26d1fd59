// Lets content report events and level start, win and loss to analytics through wiring.
#pragma once

#include <string>

#include "engine/component.h"

class Behaviour_AnalyticsEventRegister : public Zorvikon::Component {
public:
    std::string _eventToRegister;
    bool _callOnEnable = false;

    void RegisterEvent(const std::string& ev);
    void RegisterGameStart();
    void RegisterGameWin();
    void RegisterProgressLose(bool incrementLevelOnlose);

protected:
    void OnEnabled() override;
};
