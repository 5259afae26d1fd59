/*
 * Decides from a driver name and a few environment variables whether the player can see a window,
 * and words the reason when not. The environment comes in as a function, so the decision runs the
 * same on ProcessEnvironment or on a made-up one. A name listed by the player is accepted before
 * the display variables are looked at.
 */
#include "app/display_check.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Zorvikon::App {
namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A variable that is set but empty counts as not set.
bool Set(const EnvironmentReader& environment, const char* name)
{
    const std::optional<std::string> value = environment(name);
    return value && !value->empty();
}

// SDL_VIDEODRIVER holds one name or a comma-separated list, in any case.
bool Named(std::string_view driver, const EnvironmentReader& environment)
{
    const std::optional<std::string> list = environment("SDL_VIDEODRIVER");
    if (!list) return false;
    const std::string wanted = Lower(driver);
    const std::string names = Lower(*list);
    std::size_t start = 0;
    // For "x11,wayland" the first pass compares "x11" (start 0, comma 3), the second "wayland"
    // (start 4, the size 11 standing in for the comma), and start 12 ends the loop.
    while (start <= names.size()) {
        const std::size_t comma = std::min(names.find(',', start), names.size());
        if (names.substr(start, comma - start) == wanted) return true;
        start = comma + 1;
    }
    return false;
}

}  // namespace

std::optional<std::string> InvisibleDriverReason(std::string_view driver, const EnvironmentReader& environment)
{
    // Comes before Named, where an empty driver would match an empty SDL_VIDEODRIVER.
    if (driver.empty()) return "no video driver started";
    if (Named(driver, environment)) return std::nullopt;
    const std::string name = Lower(driver);
    if (name == "x11" && Set(environment, "DISPLAY")) return std::nullopt;
    if (name == "wayland" && Set(environment, "WAYLAND_DISPLAY")) return std::nullopt;
    return "the only video driver that started is \"" + std::string(driver) +
           "\", which shows no window here (set DISPLAY or WAYLAND_DISPLAY, or name a driver in SDL_VIDEODRIVER)";
}

std::optional<std::string> ProcessEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace Zorvikon::App
