/*
 * Runs posted jobs either directly in the caller or on one worker thread, as the build allows. In
 * the threaded form Post appends to a queue that the worker empties from the front, and one mutex
 * guards the queue and both flags. Two conditions carry the signals: one wakes the worker, the
 * other tells waiters that nothing is queued or running. Destruction lets the worker drain the
 * queue before joining it.
 */
#include "engine/background_jobs.h"

#if ZORVIKON_THREADS
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#endif

namespace Zorvikon {
namespace {

class InlineJobs final : public BackgroundJobs {
public:
    void Post(std::function<void()> job) override { job(); }
    void WaitUntilIdle() override {}
};

#if ZORVIKON_THREADS
class ThreadJobs final : public BackgroundJobs {
public:
    ThreadJobs() : thread_([this] { Run(); }) {}

    ~ThreadJobs() override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Set under the mutex, so the worker cannot miss it between testing its condition and
            // going to sleep.
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void Post(std::function<void()> job) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(job));
        }
        wake_.notify_all();
    }

    void WaitUntilIdle() override
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // An empty queue is not enough, since a job leaves the queue before it runs. A job must
        // not call this itself: it would wait for its own end.
        idle_.wait(lock, [this] { return queue_.empty() && !running_; });
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and every job has run
            std::function<void()> job = std::move(queue_.front());
            queue_.pop_front();
            running_ = true;
            // Unlocked while the job runs, so other threads can post meanwhile and the job itself
            // may post more.
            lock.unlock();
            job();
            lock.lock();
            running_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};
#endif

}  // namespace

std::unique_ptr<BackgroundJobs> BackgroundJobs::Start()
{
#if ZORVIKON_THREADS
    return std::make_unique<ThreadJobs>();
#else
    return Inline();
#endif
}

std::unique_ptr<BackgroundJobs> BackgroundJobs::Inline() { return std::make_unique<InlineJobs>(); }

}  // namespace Zorvikon
