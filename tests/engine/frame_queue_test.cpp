// The frame queue: a walk sees what was queued before it, never what its own items queue.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame_queue.h"

namespace Zorvikon::Testing {
namespace {

TEST(FrameQueueTest, ItemsQueuedDuringAWalkWaitForTheNextTake)
{
    FrameQueue<int> queue;
    queue.push_back(1);
    queue.push_back(2);
    std::vector<int> walked;
    for (int item : queue.Take()) {
        walked.push_back(item);
        queue.push_back(item * 10);
    }
    EXPECT_EQ(walked, (std::vector<int>{1, 2}));
    ASSERT_FALSE(queue.empty());
    walked.clear();
    for (int item : queue.Take()) walked.push_back(item);
    EXPECT_EQ(walked, (std::vector<int>{10, 20}));
    EXPECT_TRUE(queue.empty());
}

TEST(FrameQueueTest, ATakeInsideAWalkHandsOverOnlyWhatCameSince)
{
    FrameQueue<std::string> queue;
    queue.push_back("outer");
    std::vector<std::string> walked;
    for (const std::string& item : queue.Take()) {
        walked.push_back(item);
        queue.emplace_back("inner");
        for (const std::string& nested : queue.Take()) walked.push_back(nested);
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_TRUE(queue.empty());
    // Both buffers came back: the queue goes on working as before.
    queue.push_back("after");
    walked.clear();
    for (const std::string& item : queue.Take()) walked.push_back(item);
    EXPECT_EQ(walked, (std::vector<std::string>{"after"}));
}

}  // namespace
}  // namespace Zorvikon::Testing
