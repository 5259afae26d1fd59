/*
 * Turns the command line into an Options value or one error message, and holds the help text.
 * ParseOptions walks the arguments once; a flag that takes a value also consumes the argument
 * after it, and the first mistake ends the walk. Rules about combinations of flags are checked
 * after the walk, so the order of the flags does not matter to them.
 */
#include "app/options.h"

#include <charconv>

namespace Zorvikon::App {
namespace {

// The whole text has to be the number: "12a", " 12", "+12" and an empty text all fail, and so does
// a value too large for T. A minus sign is accepted only when T is signed.
template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// "450x800": two whole numbers of 1 to 16384 pixels.
std::optional<ScreenSize> ParseSize(const std::string& text)
{
    // For "450x800" the cross is at 3, giving "450" and "800". A second cross, as in "450x800x2",
    // leaves "800x2" for the height, which ParseNumber refuses.
    const std::size_t cross = text.find('x');
    ScreenSize size;
    if (cross == std::string::npos || !ParseNumber(text.substr(0, cross), size.width) ||
        !ParseNumber(text.substr(cross + 1), size.height))
        return std::nullopt;
    // ParseNumber lets 0 and negative sizes through, so they are turned away here.
    const auto fits = [](int pixels) { return pixels >= 1 && pixels <= 16384; };
    if (!fits(size.width) || !fits(size.height)) return std::nullopt;
    return size;
}

// Each flag named here also needs its own case where ParseOptions stores the path: the last branch
// there takes whatever is left as `--import-save`.
bool IsPathFlag(const std::string& flag)
{
    return flag == "--data-dir" || flag == "--screenshot" || flag == "--export-save" || flag == "--import-save";
}

}  // namespace

std::string UsageText() { return "usage: glowpost [options]\n" + OptionsText(); }

std::string OptionsText()
{
    // Written by hand, apart from the parser: a flag added to ParseOptions, or a changed exit
    // code, appears here only when this text is edited too.
    return "  --headless          run without a window (for tests and machines without a display)\n"
           "  --frames N          stop after N frames\n"
           "  --tap-every K       headless: tap the screen every K frames\n"
           "  --buy               headless: buy each upgrade as soon as the coins cover it\n"
           "  --menu-at N         headless: press the game's menu button at frame N\n"
           "  --play-at N         headless: press Play in the menu at frame N\n"
           "  --data-dir DIR      where progress is kept (default: the user's data folder)\n"
           "  --seed S            seed of the random generator\n"
           "  --screenshot FILE   write a PNG of the last frame when the run ends\n"
           "  --size WxH          the window's size in pixels (headless: the picture's), e.g. 1280x720\n"
           "  --export-save FILE  write the progress to FILE (one JSON document) and stop\n"
           "  --import-save FILE  replace the progress by the one in FILE and stop (asks first,\n"
           "                      unless --yes; the current progress is backed up first)\n"
           "  --reset             start from fresh progress (asks first, unless --yes)\n"
           "  --yes               answer yes to the reset or import question\n"
           "  --help              show this text\n"
           "exit codes: 0 done; 1 the game could not run; 2 a mistake on the command line, or\n"
           "  a save file that cannot be imported; 3 progress could not be saved (nor an import\n"
           "  applied); 4 the game is already running with that data folder\n";
}

// On failure the result still holds the options read before the mistake, so a caller has to look
// at `error` first. A flag given twice with different values keeps the last one.
ParseResult ParseOptions(const std::vector<std::string>& arguments)
{
    ParseResult result;
    Options& options = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        // Returns a copy of the result with the message set, so a branch can report and leave in
        // one statement.
        const auto fail = [&](const std::string& why) {
            result.error = why;
            return result;
        };
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--buy") {
            options.buy = true;
        } else if (flag == "--reset") {
            options.reset = true;
        } else if (flag == "--yes") {
            options.yes = true;
        } else if (flag == "--help" || flag == "-h") {
            options.help = true;
        } else if (flag == "--frames" || flag == "--tap-every" || flag == "--menu-at" || flag == "--play-at" ||
                   flag == "--seed") {
            if (!hasValue) return fail(flag + " needs a number");
            // Moving `i` on consumes the value; otherwise the next pass would read it as a flag
            // and reject it.
            const std::string& value = arguments[++i];
            if (flag == "--seed") {
                // The seed is read as 64 bits, beyond what the int shared by the other number
                // flags can hold, and `continue` skips that second parse.
                std::uint64_t seed = 0;
                if (!ParseNumber(value, seed)) return fail("--seed needs a whole number, not \"" + value + "\"");
                options.seed = seed;
                continue;
            }
            int number = 0;
            // "-5" parses as an int, so the sign needs its own test. Zero passes: `--tap-every 0`
            // is accepted and simply makes no taps.
            if (!ParseNumber(value, number) || number < 0)
                return fail(flag + " needs a whole number of 0 or more, not \"" + value + "\"");
            if (flag == "--frames")
                options.frames = number;
            else if (flag == "--menu-at")
                options.menuAt = number;
            else if (flag == "--play-at")
                options.playAt = number;
            else
                options.tapEvery = number;
        } else if (flag == "--size") {
            if (!hasValue) return fail("--size needs a size such as 450x800");
            const std::string& value = arguments[++i];
            options.size = ParseSize(value);
            if (!options.size) return fail("--size needs a size such as 450x800, not \"" + value + "\"");
        } else if (IsPathFlag(flag)) {
            // `hasValue` is tested first so that arguments[i + 1] exists, and the empty value is
            // refused so that value.front() below has a character to read.
            if (!hasValue || arguments[i + 1].empty()) return fail(flag + " needs a path");
            const std::string& value = arguments[++i];
            // "--data-dir --frames 10" is a forgotten value, not a folder named "--frames".
            if (value.front() == '-')
                return fail(flag + " needs a path, not the option \"" + value +
                            "\" (write ./" + value + " for a path that starts with -)");
            std::filesystem::path path = value;
            if (flag == "--data-dir")
                options.dataDir = path;
            else if (flag == "--screenshot")
                options.screenshot = path;
            else if (flag == "--export-save")
                options.exportSave = path;
            else
                options.importSave = path;
        } else {
            return fail("unknown option \"" + flag + "\"");
        }
    }
    // Counts which kinds of action were asked for, not how often: `--reset` given twice counts as
    // 1 and passes, while `--reset` with `--export-save` makes 2 and is an error.
    const int actions = (options.exportSave ? 1 : 0) + (options.importSave ? 1 : 0) + (options.reset ? 1 : 0);
    if (actions > 1) result.error = "--export-save, --import-save and --reset go one at a time";
    return result;
}

}  // namespace Zorvikon::App
