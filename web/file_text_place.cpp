/*
 * Keeps one text in one file through the standard streams and filesystem calls. Write fills a
 * neighbouring file, checks the stream and only then renames it over the real one; each failure
 * path removes the neighbour and returns a reason.
 */
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "web/text_place.h"

namespace Zorvikon::Web {
namespace {

class FilePlace final : public TextPlace {
public:
    explicit FilePlace(std::filesystem::path file) : file_(std::move(file)) {}

    std::optional<std::string> Read() override
    {
        std::ifstream in(file_, std::ios::binary);
        // Whatever keeps the file from opening reads as no text stored, not only a missing file.
        if (!in) return std::nullopt;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    WriteOutcome Write(const std::string& text) override
    {
        std::error_code ignored;
        // The error can be ignored because a missing folder makes the open below fail, and that is
        // reported.
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
        std::filesystem::path next = file_;
        // Appends to the file name, "settings" becoming "settings.next", so both lie in one folder
        // and the rename need not cross file systems.
        next += ".next";
        {
            // The inner block closes the stream before the rename.
            std::ofstream out(next, std::ios::binary | std::ios::trunc);
            out << text;
            // Pushes buffered bytes out now, so that a full disk shows in the stream's state
            // checked next.
            out.flush();
            if (!out) {
                // Saved first, since the remove below may change errno.
                const int cause = errno;
                std::filesystem::remove(next, ignored);
                if (cause == ENOSPC || cause == EDQUOT) return {SaveProblem::DiskFull, std::strerror(cause)};
                return {SaveProblem::NotWritable, cause ? std::strerror(cause) : "the file could not be written"};
            }
        }
        std::error_code error;
        std::filesystem::rename(next, file_, error);
        if (!error) return {};
        std::filesystem::remove(next, ignored);
        return {SaveProblem::NotWritable, error.message()};
    }

    bool MoveAside(const std::string& aside) override
    {
        std::error_code error;
        std::filesystem::rename(file_, aside, error);
        return !error;
    }

    std::string Describe() const override { return file_.string(); }

private:
    std::filesystem::path file_;
};

}  // namespace

std::unique_ptr<TextPlace> FileTextPlace(std::filesystem::path file) { return std::make_unique<FilePlace>(std::move(file)); }

}  // namespace Zorvikon::Web
