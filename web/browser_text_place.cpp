/*
 * Keeps one text in one localStorage entry. The JavaScript functions do the storage work and turn
 * exceptions into return codes, which BrowserPlace translates into optionals, write outcomes and
 * booleans. Names and texts cross the boundary as zero-terminated UTF-8, so they must hold no zero
 * byte.
 */
#include "web/browser_text_place.h"

#include <cstdlib>

#include <emscripten.h>

// Each call catches what the storage throws (a full quota, storage switched off) and reports
// it as a failed call instead.
EM_JS(int, zorvikon_web_has_storage, (), {
    try {
        return typeof localStorage !== 'undefined' && localStorage !== null ? 1 : 0;
    } catch (error) {
        return 0;
    }
});

// Returns a buffer from _malloc that the caller must free, or 0 both when the entry is missing and
// when the storage throws, so a caller cannot tell the two apart.
EM_JS(char*, zorvikon_web_storage_read, (const char* name), {
    try {
        const text = localStorage.getItem(UTF8ToString(name));
        if (text === null) return 0;
        // lengthBytesUTF8 leaves out the terminator: "é" counts 2 bytes, so the buffer needs 3. A
        // smaller size would make stringToUTF8 cut the text.
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        return copy;
    } catch (error) {
        return 0;
    }
});

// 1: written; 0: refused for lack of room; -1: refused otherwise.
EM_JS(int, zorvikon_web_storage_write, (const char* name, const char* text), {
    try {
        localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
        return 1;
    } catch (error) {
        return error && (error.name === 'QuotaExceededError' || error.code === 22) ? 0 : -1;
    }
});

EM_JS(int, zorvikon_web_storage_move, (const char* name, const char* aside), {
    try {
        const from = UTF8ToString(name);
        const text = localStorage.getItem(from);
        // Copies before removing: if setItem throws, for instance on a full quota, removeItem is
        // never reached and the entry stays under its old name. A missing entry still counts as a
        // successful move.
        if (text !== null) localStorage.setItem(UTF8ToString(aside), text);
        localStorage.removeItem(from);
        return 1;
    } catch (error) {
        return 0;
    }
});

namespace Zorvikon::Web {
namespace {

class BrowserPlace final : public TextPlace {
public:
    explicit BrowserPlace(std::string name) : name_(std::move(name)) {}

    std::optional<std::string> Read() override
    {
        char* text = zorvikon_web_storage_read(name_.c_str());
        if (!text) return std::nullopt;
        // The string takes its own copy, so the JavaScript side's buffer can be freed before
        // returning.
        std::string copy(text);
        std::free(text);
        return copy;
    }

    WriteOutcome Write(const std::string& text) override
    {
        switch (zorvikon_web_storage_write(name_.c_str(), text.c_str())) {
        case 1: return {};
        case 0: return {SaveProblem::DiskFull, "the browser's storage for this page is full"};
        default: return {SaveProblem::NotWritable, "the browser's storage for this page cannot be written"};
        }
    }
    bool MoveAside(const std::string& aside) override
    {
        return zorvikon_web_storage_move(name_.c_str(), aside.c_str()) != 0;
    }
    std::string Describe() const override { return name_; }

private:
    std::string name_;
};

}  // namespace

bool HasBrowserStorage() { return zorvikon_web_has_storage() != 0; }

std::unique_ptr<TextPlace> BrowserTextPlace(std::string name) { return std::make_unique<BrowserPlace>(std::move(name)); }

}  // namespace Zorvikon::Web
