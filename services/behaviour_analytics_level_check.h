// Fires a wired list when enabled while the analytics level counter is exactly its level.
#pragma once

#include "engine/callback_list.h"
#include "engine/component.h"

namespace Zorvikon {

class Behaviour_AnalyticsLevelCheck : public Component {
public:
    int _level = 3;
    WiredEvent<> _onLevelReachedEvent;

    WiredEvent<>& OnLevelReachedEvent() { return _onLevelReachedEvent; }
    void CheckLevel();

protected:
    void OnEnabled() override { CheckLevel(); }
};

}  // namespace Zorvikon
