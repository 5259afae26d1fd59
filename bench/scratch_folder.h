// A folder of its own under the temporary folder for a benchmark's files, removed with it.
#pragma once

#include <filesystem>
#include <string>

namespace Zorvikon::Bench {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Zorvikon::Bench
