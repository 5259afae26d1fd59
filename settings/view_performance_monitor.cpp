/*
 * Counts frames and real time up to the refresh interval, then shows their averages and starts
 * again.
 */
#include "settings/view_performance_monitor.h"

#include <cstdio>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace Zorvikon {

void View_PerformanceMonitor::OnEnabled()
{
    _text = GetComponent<Text>();
    frames_ = 0;
    seconds_ = 0.0;
    if (Text* text = _text.Get()) text->text = "-- FPS";
}

void View_PerformanceMonitor::OnFrame()
{
    ++frames_;
    seconds_ += engine().time().UnscaledDeltaTime();
    // The second test prevents a division by zero when the interval is zero or less.
    if (seconds_ < _refreshSeconds || seconds_ <= 0.0) return;
    char shown[48];
    // 30 frames in 0.5 s show 60 FPS and 16.7 ms.
    std::snprintf(shown, sizeof shown, "%.0f FPS  %.1f ms", frames_ / seconds_, 1000.0 * seconds_ / frames_);
    if (Text* text = _text.Get()) text->text = shown;
    frames_ = 0;
    seconds_ = 0.0;
}

}  // namespace Zorvikon
