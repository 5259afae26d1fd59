// Benchmarks' scratch folders, named after the process so parallel runs do not meet.
#include "bench/scratch_folder.h"

#include <unistd.h>

namespace Zorvikon::Bench {

ScratchFolder::ScratchFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / ("zorvikon-bench-" + std::to_string(::getpid()) + "-" + name))
{
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Zorvikon::Bench
