/*
 * Mounts a tmpfs over a scratch folder and lets a test use up its space or switch it between
 * read-only and writable. The constructor settles whether there is a mount, which both switches
 * require. The destructor detaches it before the scratch folder, a member, is removed.
 */
#include "tests/support/small_filesystem.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace Zorvikon::Testing {
namespace {

constexpr const char* kFiller = "filler";

}  // namespace

SmallFilesystem::SmallFilesystem(std::string_view label, std::size_t bytes) : scratch_(label)
{
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
        mounted_ = true;
    else
        why_ = std::strerror(errno);
}

SmallFilesystem::~SmallFilesystem()
{
    // Lazily: a file a failed test left open must not keep the mount (or the folder) alive.
    if (mounted_) ::umount2(path().c_str(), MNT_DETACH);
}

// Gives 0 when the query fails, which also ends the loop in Fill().
std::size_t SmallFilesystem::FreeBytes() const
{
    struct statvfs info {};
    if (::statvfs(path().c_str(), &info) != 0) return 0;
    // Blocks are counted in units of f_frsize: 16 free blocks of 4096 bytes are 65536 bytes.
    return static_cast<std::size_t>(info.f_bavail) * info.f_frsize;
}

void SmallFilesystem::Fill(std::size_t leaveBytes)
{
    const int fd = ::open((path() / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'f');
    // Measures the space again for each block; a write that fails or stores nothing ends the loop.
    while (FreeBytes() > leaveBytes) {
        const std::size_t size = std::min(block.size(), FreeBytes() - leaveBytes);
        if (::write(fd, block.data(), size) <= 0) break;
    }
    ::close(fd);
}

void SmallFilesystem::Unfill()
{
    std::error_code ignored;
    std::filesystem::remove(path() / kFiller, ignored);
}

bool SmallFilesystem::MakeReadOnly()
{
    // A remount replaces the flags, so nosuid and nodev are given again. The kernel refuses it
    // while a file there is open for writing.
    return mounted_ && ::mount(nullptr, path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

bool SmallFilesystem::MakeWritable()
{
    return mounted_ && ::mount(nullptr, path().c_str(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

}  // namespace Zorvikon::Testing
