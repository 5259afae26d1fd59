// Reading a file that came from outside (a configuration file, a save to import) without
// trusting it: only a regular file is read (a link to one is followed), never a FIFO, a
// device or a folder, which could block or never end, and only up to a size limit.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Zorvikon {

struct BoundedRead {
    enum class Result { Read, Missing, Refused };
    Result result = Result::Missing;
    std::string text;   // the whole file when Read
    std::string error;  // why not, when Missing or Refused
    bool Ok() const { return result == Result::Read; }
};

BoundedRead ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace Zorvikon
