// The on-screen performance monitor: frames per second and the mean frame time in real
// time, refreshed twice a second, in the text on its object.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace Zorvikon {

class Text;

class View_PerformanceMonitor : public Component {
public:
    float _refreshSeconds = 0.5f;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    Handle<Text> _text;
    int frames_ = 0;
    double seconds_ = 0.0;
};

}  // namespace Zorvikon
