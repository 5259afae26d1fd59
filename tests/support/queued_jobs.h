// Background work that waits until the test runs it: shows what a backend hands off and
// when, without a thread.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/background_jobs.h"

namespace Zorvikon::Testing {

struct JobQueue {
    std::vector<std::function<void()>> jobs;
    // Runs what is queued, including jobs those jobs post.
    void RunAll()
    {
        while (!jobs.empty()) {
            std::function<void()> job = std::move(jobs.front());
            jobs.erase(jobs.begin());
            job();
        }
    }
};

class QueuedJobs final : public BackgroundJobs {
public:
    explicit QueuedJobs(std::shared_ptr<JobQueue> queue) : queue_(std::move(queue)) {}
    ~QueuedJobs() override { queue_->RunAll(); }
    void Post(std::function<void()> job) override { queue_->jobs.push_back(std::move(job)); }
    void WaitUntilIdle() override { queue_->RunAll(); }

private:
    std::shared_ptr<JobQueue> queue_;
};

}  // namespace Zorvikon::Testing
