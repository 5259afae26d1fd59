// An operation that finishes over several frames (a scene load, an HTTP request): its
// progress and done flag can be polled, awaited by a routine, or observed through a list.
#pragma once

#include "engine/callback_list.h"

namespace Zorvikon {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }

    // Raised once, when the operation completes.
    CallbackList<> completed;

    void SetProgress(float progress)
    {
        if (!done_) progress_ = progress;
    }
    void Complete()
    {
        if (done_) return;
        progress_ = 1.0f;
        done_ = true;
        CallbackList<> listeners = completed;
        listeners.Invoke();
    }

private:
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace Zorvikon
