/*
 * Picks the folder for the program's data and takes an flock on it. Acquire opens the folder
 * itself and locks that descriptor without waiting; the returned object owns the descriptor, and
 * closing it is what gives the lock up. Moves hand the descriptor over, so one object at a time
 * closes it.
 */
#include "engine/data_directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace Zorvikon {

std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& requested,
                                           std::string_view applicationName)
{
    // An empty path or an empty variable counts as not given and falls through to the next choice.
    if (requested && !requested->empty()) return *requested;
    const auto variable = [](const char* name) -> std::optional<std::filesystem::path> {
        const char* value = std::getenv(name);
        if (!value || !*value) return std::nullopt;
        return std::filesystem::path(value);
    };
    if (auto explicitDirectory = variable("ZORVIKON_DATA_DIR")) return *explicitDirectory;
    if (auto dataHome = variable("XDG_DATA_HOME")) return *dataHome / std::string(applicationName);
    if (auto home = variable("HOME")) return *home / ".local" / "share" / std::string(applicationName);
    return std::filesystem::current_path() / std::string(applicationName);
}

DataDirectoryLock DataDirectoryLock::Acquire(const std::filesystem::path& folder)
{
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {State::Unavailable, -1, made ? made.message() : std::strerror(errno)};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {State::Held, fd, {}};
    // Kept before close, which may overwrite errno.
    const int failure = errno;
    ::close(fd);
    if (failure == EWOULDBLOCK) return {State::InUse, -1, "another process holds it"};
    return {State::Unavailable, -1, std::strerror(failure)};
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept
    : state_(other.state_), fd_(other.fd_), error_(std::move(other.error_))
{
    // At -1 the source's destructor closes nothing, so the lock now held here is not dropped.
    other.fd_ = -1;
}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        state_ = other.state_;
        fd_ = other.fd_;
        error_ = std::move(other.error_);
        other.fd_ = -1;
    }
    return *this;
}

DataDirectoryLock::~DataDirectoryLock()
{
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace Zorvikon
