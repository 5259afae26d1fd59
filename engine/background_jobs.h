// Work handed off so that no frame waits for it (the settings store's checkpoints and
// backups): one thread of its own runs the jobs one after another, in the order posted.
// Where the build has no threads (the browser), or when asked for, each job runs at once
// in the caller instead, so the same code works either way.
#pragma once

#include <functional>
#include <memory>

namespace Zorvikon {

class BackgroundJobs {
public:
    // On a thread of its own where the build has threads, else in the caller.
    static std::unique_ptr<BackgroundJobs> Start();
    // Always in the caller, at Post.
    static std::unique_ptr<BackgroundJobs> Inline();

    // Runs what was posted before it returns.
    virtual ~BackgroundJobs() = default;
    virtual void Post(std::function<void()> job) = 0;
    // Returns once every job posted so far has run.
    virtual void WaitUntilIdle() = 0;
};

}  // namespace Zorvikon
