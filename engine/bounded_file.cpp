#include "engine/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Zorvikon {
namespace {

struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
};

BoundedRead Refused(std::string why) { return {BoundedRead::Result::Refused, {}, std::move(why)}; }

std::string TooLarge(std::size_t maxBytes)
{
    return "it is larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

BoundedRead ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    // Non-blocking, so opening a FIFO returns at once instead of waiting for a writer.
    Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (in.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {BoundedRead::Result::Missing, {}, "there is no such file"};
        return Refused(std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(in.fd, &status) != 0) return Refused(std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return Refused("it is not a regular file");
    if (static_cast<unsigned long long>(status.st_size) > maxBytes) return Refused(TooLarge(maxBytes));

    // The file may grow while it is read: a byte past the limit is enough to refuse it.
    BoundedRead read{BoundedRead::Result::Read, {}, {}};
    read.text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(in.fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Refused(std::strerror(errno));
        if (count == 0) break;
        if (static_cast<std::size_t>(count) > maxBytes - read.text.size()) return Refused(TooLarge(maxBytes));
        read.text.append(buffer, static_cast<std::size_t>(count));
    }
    return read;
}

}  // namespace Zorvikon
