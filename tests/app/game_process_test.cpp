// The game executable as a player meets it: progress kept between runs, resets, a clear
// failure without a display, and pictures that show the game.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/child_process.h"
#include "tests/support/scratch_folder.h"

namespace Zorvikon::Testing {
namespace {

namespace fs = std::filesystem;

// Starts the built game as a child process and judges it from outside, by its exit code, its
// output, the JSON summary it prints and the pictures it saves. Run() starts the game, and
// Summary() adds the checks for a run that should succeed and returns the parsed summary. The runs
// of one test share a data folder, so progress made by one is found by the next, and the order of
// runs within a test matters.
class GameProcess : public ::testing::Test {
protected:
    ChildResult Run(std::vector<std::string> arguments, ChildOptions options = {})
    {
        arguments.insert(arguments.end(), {"--data-dir", dataDir.string()});
        return RunChild(GLOWPOST_EXECUTABLE, arguments, options);
    }

    nlohmann::json Summary(std::vector<std::string> arguments, ChildOptions options = {})
    {
        ChildResult result = Run(std::move(arguments), std::move(options));
        // EXPECT rather than ASSERT, because googletest's ASSERT macros only work in functions
        // returning void. After a failure the caller still gets whatever was parsed.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        nlohmann::json summary = LastJsonLine(result.out);
        EXPECT_TRUE(summary.is_object()) << result.out;
        return summary;
    }

    // Must stay declared before dataDir, which is initialised from its path; members are
    // initialised in the order of declaration.
    ScratchFolder scratch{"glowpost"};
    fs::path dataDir = scratch.path();
};

const char* const kProgressKeys[] = {"likes", "progressLikes", "level", "followers", "coins", "upgradeIndex",
                                     "likesPerSelfie"};
// Past the boot scene's splash into the scene that plays.
const char* const kIntoTheGame = "60";

// Gives the scene names in the order the summary lists them. The summary must have "sceneLoads",
// since operator[] on a const json object may not be used with a missing key.
std::vector<std::string> ScenesLoaded(const nlohmann::json& summary)
{
    std::vector<std::string> names;
    for (const nlohmann::json& load : summary["sceneLoads"]) names.push_back(load["scene"].get<std::string>());
    return names;
}

TEST_F(GameProcess, ASecondRunContinuesWhereTheFirstStopped)
{
    nlohmann::json first = Summary({"--headless", "--frames", "1200", "--tap-every", "2"});
    ASSERT_GT(first["likes"].get<int>(), 0);
    // No taps in this run, so the values must equal those the first run stopped with.
    nlohmann::json reopened = Summary({"--headless", "--frames", kIntoTheGame});
    for (const char* key : kProgressKeys) EXPECT_EQ(reopened[key], first[key]) << key;
    nlohmann::json second = Summary({"--headless", "--frames", "600", "--tap-every", "2"});
    EXPECT_GT(second["likes"].get<int>(), first["likes"].get<int>());
    EXPECT_GE(second["level"].get<int>(), first["level"].get<int>());
}

TEST_F(GameProcess, ResetAsksFirstAndStartsFreshOnlyOnYes)
{
    nlohmann::json played = Summary({"--headless", "--frames", "300", "--tap-every", "2"});
    ASSERT_GT(played["likes"].get<int>(), 0);

    ChildOptions declining;
    // The answer goes to the child's standard input, where the reset question waits for it.
    declining.input = "n\n";
    ChildResult declined = Run({"--headless", "--frames", "1", "--reset"}, declining);
    EXPECT_EQ(declined.exitCode, 0);
    EXPECT_NE(declined.out.find("Nothing was reset."), std::string::npos);
    // A separate run reads the progress back, so this checks what was kept on disk and not just
    // the message.
    EXPECT_EQ(Summary({"--headless", "--frames", kIntoTheGame})["likes"], played["likes"]);

    // --yes takes the place of the typed answer. Nothing is tapped afterwards, so likes must be 0
    // and the level 1.
    nlohmann::json fresh = Summary({"--headless", "--frames", kIntoTheGame, "--reset", "--yes"});
    EXPECT_EQ(fresh["scene"], "Tutorial") << "a fresh start plays the tutorial again";
    EXPECT_EQ(fresh["likes"], 0);
    EXPECT_EQ(fresh["level"], 1);
}

TEST_F(GameProcess, TheFlowGoesThroughTheTutorialToTheGameAndTheMenuKeepingTheProgress)
{
    // The tutorial is the first level: steady tapping finishes it well within a minute and a
    // half. The menu is opened and left long after that.
    nlohmann::json run = Summary({"--headless", "--frames", "6120", "--tap-every", "2", "--menu-at", "6000",
                                  "--play-at", "6060"});
    // ASSERT, because the checks below index loads 1 to 4 and need all five entries. The menu is
    // open from frame 6000 to 6060, which leaves 60 frames for the game scene to load again.
    ASSERT_EQ(ScenesLoaded(run), (std::vector<std::string>{"Boot", "Tutorial", "Glowpost", "Menu", "Glowpost"}))
        << run.dump();
    const nlohmann::json& loads = run["sceneLoads"];
    EXPECT_EQ(loads[1]["likes"], 0);
    EXPECT_GT(loads[2]["likes"].get<int>(), 0) << "the game starts from what the tutorial earned";
    EXPECT_GT(loads[2]["coins"].get<float>(), 0.0f) << "the tutorial's level-up paid out";
    // What the game scene left behind for the menu is what the game scene loads again.
    EXPECT_GE(loads[3]["likes"].get<int>(), loads[2]["likes"].get<int>());
    // Equal, not just at least as much: the stay in the menu may neither add nor lose anything.
    EXPECT_EQ(loads[4]["likes"], loads[3]["likes"]);
    EXPECT_EQ(loads[4]["coins"], loads[3]["coins"]);
    EXPECT_EQ(run["scene"], "Glowpost");

    nlohmann::json second = Summary({"--headless", "--frames", kIntoTheGame});
    EXPECT_EQ(ScenesLoaded(second), (std::vector<std::string>{"Boot", "Glowpost"})) << "the tutorial is played once";
    for (const char* key : kProgressKeys) EXPECT_EQ(second[key], run[key]) << key;
}

TEST_F(GameProcess, WithoutADisplayTheWindowModeFailsNamingHeadless)
{
    // However SDL comes to its driver: its own fall-back (which here is one that draws
    // nowhere), or a windowing system named without its display.
    for (const char* driver : {"", "x11", "wayland"}) {
        SCOPED_TRACE(driver);
        ChildOptions noDisplay;
        noDisplay.environment = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt},
                                 {"SDL_AUDIODRIVER", "dummy"}};
        // With no driver named, the first character is the terminating zero and the variable is
        // given no value, which leaves the choice to SDL. The cast is needed because both branches
        // of the conditional must have a common type.
        noDisplay.environment["SDL_VIDEODRIVER"] = *driver ? std::optional<std::string>(driver) : std::nullopt;
        ChildResult result = Run({"--frames", "1"}, noDisplay);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find("--headless"), std::string::npos) << result.err;
    }
}

TEST_F(GameProcess, BadOptionsAreRefusedWithTheUsage)
{
    ChildResult result = Run({"--frames", "many"});
    // 2 marks a mistake on the command line, as opposed to the 1 of a window that can't be shown.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("usage: glowpost"), std::string::npos);
}

// Reads a PNG and tells how many distinct colours it has.
std::size_t DistinctColours(const fs::path& file)
{
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // A picture that can't be read counts as 0 colours, so the callers' "more than 20" checks fail
    // on it.
    if (!loaded) return 0;
    // Four bytes a pixel whatever the PNG's own format, so each pixel can be read as one Uint32.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<Uint32> colours;
    const auto* pixels = static_cast<const Uint32*>(image->pixels);
    // The pitch is the length of a row in bytes and may include padding, so rows are stepped by
    // pitch / 4 and not by the width. With a pitch of 1800, pixel (3, 2) is at index 2 * 450 + 3 =
    // 903.
    for (int y = 0; y < image->h; ++y)
        for (int x = 0; x < image->w; ++x) colours.insert(pixels[y * (image->pitch / 4) + x]);
    SDL_FreeSurface(image);
    return colours.size();
}

TEST_F(GameProcess, AHeadlessScreenshotShowsTheGame)
{
    const fs::path shot = dataDir / "shot.png";
    Summary({"--headless", "--frames", "240", "--tap-every", "3", "--screenshot", shot.string()});
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(DistinctColours(shot), 20u) << "a picture of the game, not a blank screen";
}

TEST_F(GameProcess, TheWindowModeRunsAndDrawsUnderADummyDisplay)
{
    const fs::path shot = dataDir / "window.png";
    ChildOptions dummy;
    // Naming the dummy driver outright is what lets the window mode start here, unlike in the test
    // without a display.
    dummy.environment = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
    ChildResult result = Run({"--frames", "30", "--screenshot", shot.string()}, dummy);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_GT(DistinctColours(shot), 20u);
}

}  // namespace
}  // namespace Zorvikon::Testing
