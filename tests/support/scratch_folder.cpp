/*
 * Creates the folder empty and deletes it with its contents on destruction.
 */
#include "tests/support/scratch_folder.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace Zorvikon::Testing {

ScratchFolder::ScratchFolder(std::string_view label)
{
    static std::atomic<int> serial{0};
    path_ = std::filesystem::temp_directory_path() /
            ("zorvikon-" + std::string(label) + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // A process id can be reused, so leftovers under the same name are cleared first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder()
{
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Zorvikon::Testing
