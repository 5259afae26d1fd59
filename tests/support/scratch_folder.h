// A fresh folder of its own under the temporary folder, removed with this object: for the
// files of one test or benchmark. Named after the process and a serial, so parallel runs
// and several folders in one run never meet.
#pragma once

#include <filesystem>
#include <string_view>

namespace Zorvikon::Testing {

class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view label);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace Zorvikon::Testing
