// Where the program keeps what it writes (the settings store, analytics lines): the
// folder given on the command line, else $ZORVIKON_DATA_DIR, else the user's data folder;
// and the lock that keeps a second copy of the program off a folder in use.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Zorvikon {

std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& requested,
                                           std::string_view applicationName);

// Holds the data folder for this process alone while it lives (an advisory lock on the
// folder itself, so a read-only folder can be held too). The system lets it go when the
// process ends, however it ends.
class DataDirectoryLock {
public:
    enum class State {
        Held,
        InUse,        // another process holds it
        Unavailable,  // the folder could not be made or opened; nothing in it can be written
    };

    // Makes the folder when it is missing.
    static DataDirectoryLock Acquire(const std::filesystem::path& folder);

    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    ~DataDirectoryLock();

    State state() const { return state_; }
    const std::string& error() const { return error_; }  // why not Held

private:
    DataDirectoryLock(State state, int fd, std::string error) : state_(state), fd_(fd), error_(std::move(error)) {}

    State state_;
    int fd_;
    std::string error_;
};

}  // namespace Zorvikon
