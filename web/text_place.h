// Where the browser build keeps its settings: one text under a name. In a browser that is an
// entry of the page's local storage; without one (Node, tests) a file replaced whole.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/settings_store.h"

namespace Zorvikon::Web {

class TextPlace {
public:
    virtual ~TextPlace() = default;
    // The text, or nothing when none was stored yet.
    virtual std::optional<std::string> Read() = 0;
    // Replaces the text whole, or leaves it as it was and says why.
    virtual WriteOutcome Write(const std::string& text) = 0;
    // Keeps the current text under the name `aside` and empties this place; false on failure.
    virtual bool MoveAside(const std::string& aside) = 0;
    virtual std::string Describe() const = 0;
};

// A file written beside itself and renamed over, so a stop mid-write leaves the last text.
std::unique_ptr<TextPlace> FileTextPlace(std::filesystem::path file);

}  // namespace Zorvikon::Web
