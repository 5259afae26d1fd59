// The game's command line: which front-end, where the data lives, moving a save between
// data folders, and the scripted runs used by tests and benchmarks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Zorvikon::App {

struct ScreenSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

struct Options {
    bool headless = false;
    std::optional<int> frames;         // stop after this many frames
    int tapEvery = 0;                  // headless: a tap every K frames (0: none)
    bool buy = false;                  // headless: buy each upgrade as soon as it is affordable
    std::optional<int> menuAt;         // headless: press the game's menu button at this frame
    std::optional<int> playAt;         // headless: press the menu's Play at this frame
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> screenshot;
    std::optional<ScreenSize> size;    // the window's (or a headless picture's) size in pixels
    std::optional<std::filesystem::path> exportSave;  // write the progress to this file and stop
    std::optional<std::filesystem::path> importSave;  // replace the progress by this file's and stop
    bool reset = false;
    bool yes = false;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText();
// The lines of UsageText that list the options, for programs that add their own.
std::string OptionsText();

}  // namespace Zorvikon::App
