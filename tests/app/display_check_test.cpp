// Which video drivers are trusted to show the player a window.
#include "app/display_check.h"

#include <map>

#include <gtest/gtest.h>

namespace Zorvikon::App {
namespace {

TEST(DisplayCheck, ADriverShowsAWindowOnlyWhenNamedOrWhenItsDisplayIsSet)
{
    using Environment = std::map<std::string, std::string>;
    struct Case {
        const char* driver;
        Environment environment;
        bool shows;
    };
    const Case cases[] = {
        {"x11", {{"DISPLAY", ":0"}}, true},
        {"x11", {}, false},
        {"x11", {{"DISPLAY", ""}}, false},
        {"wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {"wayland", {{"DISPLAY", ":0"}}, false},
        // What SDL falls back to when nothing else starts: never without being asked for.
        {"offscreen", {}, false},
        {"dummy", {{"DISPLAY", ":0"}}, false},
        {"kmsdrm", {}, false},
        // Named by the player: trusted, in any case and anywhere in a list.
        {"dummy", {{"SDL_VIDEODRIVER", "dummy"}}, true},
        {"offscreen", {{"SDL_VIDEODRIVER", "x11,OffScreen"}}, true},
        {"kmsdrm", {{"SDL_VIDEODRIVER", "kmsdrm"}}, true},
        {"offscreen", {{"SDL_VIDEODRIVER", "x11"}}, false},
        {"offscreen", {{"SDL_VIDEODRIVER", "offscreenx"}}, false},
        {"", {{"SDL_VIDEODRIVER", ""}}, false},
    };
    for (const Case& test : cases) {
        const EnvironmentReader environment = [&test](const char* name) -> std::optional<std::string> {
            auto found = test.environment.find(name);
            if (found == test.environment.end()) return std::nullopt;
            return found->second;
        };
        const std::optional<std::string> reason = InvisibleDriverReason(test.driver, environment);
        EXPECT_EQ(!reason, test.shows) << test.driver << " " << reason.value_or("");
    }
}

}  // namespace
}  // namespace Zorvikon::App
