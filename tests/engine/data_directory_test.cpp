// The data folder's lock: one holder at a time, free again once the holder goes, and a
// folder that cannot exist is told apart from one in use.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/data_directory.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

using State = DataDirectoryLock::State;

TEST(DataDirectoryLock, OneHolderAtATime)
{
    ScratchFolder scratch("lock");
    const std::filesystem::path folder = scratch / "data";
    {
        DataDirectoryLock first = DataDirectoryLock::Acquire(folder);
        ASSERT_EQ(first.state(), State::Held) << first.error();
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << "a missing folder is made";
        DataDirectoryLock second = DataDirectoryLock::Acquire(folder);
        EXPECT_EQ(second.state(), State::InUse);
        DataDirectoryLock moved = std::move(first);
        EXPECT_EQ(DataDirectoryLock::Acquire(folder).state(), State::InUse) << "a moved lock still holds";
    }
    EXPECT_EQ(DataDirectoryLock::Acquire(folder).state(), State::Held) << "free once the holder is gone";
}

TEST(DataDirectoryLock, AFolderThatCannotExistIsNotInUse)
{
    ScratchFolder scratch("lock-blocked");
    std::ofstream(scratch / "data") << "a file where the folder should be";
    const DataDirectoryLock lock = DataDirectoryLock::Acquire(scratch / "data");
    EXPECT_EQ(lock.state(), State::Unavailable);
    EXPECT_FALSE(lock.error().empty());
}

}  // namespace
}  // namespace Zorvikon::Testing
