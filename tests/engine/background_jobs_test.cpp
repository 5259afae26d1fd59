// Background jobs: on a thread of their own, one after another in the order posted, all of
// them run before the jobs object goes; inline ones run at once.
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/background_jobs.h"

namespace Zorvikon::Testing {
namespace {

TEST(BackgroundJobs, JobsRunOnAnotherThreadInTheOrderPosted)
{
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    {
        std::unique_ptr<BackgroundJobs> jobs = BackgroundJobs::Start();
        for (int job = 0; job < 100; ++job)
            jobs->Post([&, job] {
                std::lock_guard<std::mutex> lock(mutex);
                order.push_back(job);
                threads.push_back(std::this_thread::get_id());
            });
        jobs->WaitUntilIdle();
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_EQ(order.size(), 100u) << "every job posted before the wait ran";
    }
    for (int job = 0; job < 100; ++job) EXPECT_EQ(order[static_cast<std::size_t>(job)], job);
    for (const std::thread::id& thread : threads) EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(BackgroundJobs, WhatIsPostedRunsBeforeTheJobsGo)
{
    std::atomic<int> ran{0};
    {
        std::unique_ptr<BackgroundJobs> jobs = BackgroundJobs::Start();
        for (int job = 0; job < 50; ++job) jobs->Post([&] { ++ran; });
        // A job may post the next one while the jobs are going.
        jobs->Post([&, raw = jobs.get()] { raw->Post([&] { ++ran; }); });
    }
    EXPECT_EQ(ran, 51);
}

TEST(BackgroundJobs, InlineJobsRunAtOnceInTheCaller)
{
    std::unique_ptr<BackgroundJobs> jobs = BackgroundJobs::Inline();
    std::thread::id ranOn;
    jobs->Post([&] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace Zorvikon::Testing
