// A small file system of its own for one test (a tmpfs of a given size on a fresh folder),
// for the full and read-only disks players meet. Mounting needs the superuser; where it is
// not allowed, Mounted() is false and the test skips itself with the reason.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {

class SmallFilesystem {
public:
    SmallFilesystem(std::string_view label, std::size_t bytes);
    ~SmallFilesystem();
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }  // why it is not mounted
    const std::filesystem::path& path() const { return scratch_.path(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return scratch_.path() / name; }

    // Takes the free space (all but `leaveBytes` of it) with a file of its own.
    void Fill(std::size_t leaveBytes = 0);
    void Unfill();
    std::size_t FreeBytes() const;
    bool MakeReadOnly();
    bool MakeWritable();

private:
    ScratchFolder scratch_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace Zorvikon::Testing

// Inside a test: skip it when no small file system can be made here.
#define ZORVIKON_REQUIRE_MOUNTED(filesystem) \
    if (!(filesystem).Mounted()) GTEST_SKIP() << "needs a tmpfs of its own: " << (filesystem).Why()
